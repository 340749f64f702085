#include "screens/settings/UIPrivacyPolicyScreen.h"

#include "app/sound/SoundManager.h"
#include "foundation/events/GameEventsManager.h"

namespace VELKO::Screens
{
using namespace App;

REGISTER_COMPONENT(UIPrivacyPolicyScreen);

namespace
{
/// What a tag of the page becomes in the text.
std::string_view Replacement(std::string_view tag)
{
    static const std::pair<std::string_view, std::string_view> Replacements[] = {
        {"h2", "\n\n<b>"}, {"/h2", "</b>\n"}, {"/p", "\n\n"}, {"li", "• "}, {"/li", "\n"}, {"/ul", "\n"}};
    for (const auto& [name, text] : Replacements)
        if (tag == name)
            return text;
    return {};
}

std::string Unescaped(std::string text)
{
    // Only what cannot pass for a tag of the text's own.
    for (const auto& [entity, character] : {std::pair{"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}})
        text = Replace(text, entity, character);
    return text;
}
} // namespace

void UIPrivacyPolicyScreen::ShowPage(const std::string& page)
{
    if (IsResourcesWrapper())
        return Load()->ShowPage(page);
    _policyText->SetText(PageText(Content::Read(page).value_or("")));
    Show();
}

std::string UIPrivacyPolicyScreen::PageText(std::string_view html)
{
    const std::size_t bodyStart = html.find("<body>");
    const std::size_t bodyEnd = html.find("</body>");
    if (bodyStart != std::string_view::npos)
        html = html.substr(bodyStart, bodyEnd == std::string_view::npos ? bodyEnd : bodyEnd - bodyStart);

    std::string text;
    bool skipping = false;
    for (std::size_t at = 0; at < html.size();)
    {
        if (html[at] == '<')
        {
            const std::size_t end = html.find('>', at);
            if (end == std::string_view::npos)
                break;
            const std::string_view inside = html.substr(at + 1, end - at - 1);
            const std::string_view tag = inside.substr(0, inside.find(' '));
            // The page's own heading is the popup's title.
            skipping = tag == "h1" || (skipping && tag != "/h1");
            text += Replacement(tag);
            at = end + 1;
            continue;
        }
        // As a browser does, a run of spaces and line breaks reads as one space, and none at a line's start.
        const bool isSpace = std::isspace(static_cast<unsigned char>(html[at])) != 0;
        if (!skipping && !(isSpace && (text.empty() || text.back() == ' ' || text.back() == '\n')))
            text += isSpace ? ' ' : html[at];
        ++at;
    }
    text = Replace(text, " \n", "\n");
    // A block after a block leaves one empty line between them, however many ends met there.
    while (text.find("\n\n\n") != std::string::npos)
        text = Replace(text, "\n\n\n", "\n\n");
    while (!text.empty() && (text.front() == '\n'))
        text.erase(0, 1);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return Unescaped(text);
}

void UIPrivacyPolicyScreen::BindScreen(Fields& fields)
{
    fields.Required("policyText", _policyText);
}

void UIPrivacyPolicyScreen::OnBeforeShow()
{
    IResourcesPopupScreen::OnBeforeShow();
    SoundManager::PlaySound(ESound::popup_appear);
    GameEventsManager::LogActionHandler(EGameAction::Popup_Enable);
}

void UIPrivacyPolicyScreen::OnAfterHide()
{
    if (_showEvent)
    {
        SoundManager::PlaySound(ESound::popup_disappear);
        GameEventsManager::LogActionHandler(EGameAction::Popup_Disable);
    }
    IResourcesPopupScreen::OnAfterHide();
}
} // namespace VELKO::Screens
