/*
 * Chooses between a web address from the remote configuration and the policy page shipped for the
 * current language, then hands the choice to the browser. Both routes carry the shipped page
 * along, so that it can be read in the game when the browser fails to open.
 */
#include "screens/settings/PrivacyPolicy.h"

#include "app/remote_config/RemoteConfigValues.h"
#include "platform/Platform.h"
#include "screens/messages/OutsideLinks.h"
#include "screens/settings/UIPrivacyPolicyScreen.h"

namespace VELKO::Screens
{
namespace
{
constexpr const char* UnopenedTerm = "Message_PrivacyUnopened";

/// Where no browser opens the policy, it opens in the game, and the toast says where else it is.
void Open(const std::string& url, const std::string& where, const std::string& page)
{
    const auto readInGame = [page]
    {
        if (const Ref<UIPrivacyPolicyScreen> screen = UIPrivacyPolicyScreen::Instance())
            screen->ShowPage(page);
    };
    Platform::Links().OpenUrl(url, OutsideLinks::ToastUnlessOpened(UnopenedTerm, where, readInGame));
}
} // namespace

void PrivacyPolicy::Open()
{
    // A language code of "en" gives privacy/en.html.
    const std::string page = "privacy/" + Localization::LanguageCode() + ".html";
    const std::optional<std::string> path = Content::Locate(page);
    const std::string address = App::RemoteConfigValues::gdpr_privacy_policy();
    // An address needs its scheme: "example.com/policy" is logged and passed over for the shipped
    // page.
    if (address.starts_with("https://") || address.starts_with("http://"))
        return Screens::Open(address, address, page);
    if (!address.empty())
        Log::Error("PrivacyPolicy -> '{:.60}' is not a web address; the policy of the game opens instead", address);

    if (path)
        Screens::Open(FileUrl(*path), OutsideLinks::ShownPath(*path), page);
    else
        Log::Error("PrivacyPolicy -> the game's content lacks {}", page);
}

} // namespace VELKO::Screens
