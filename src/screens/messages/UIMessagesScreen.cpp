/*
 * Passes toasts and praise on to the item controllers bound from the layout. A call that reaches
 * the resources wrapper is repeated on the object that Load returns, which does the work. A streak
 * is turned into an item by the remote table, and the item into its controller; the table is read
 * when the first streak arrives and is kept from then on.
 */
#include "screens/messages/UIMessagesScreen.h"

#include "app/sound/SoundManager.h"
#include "screens/messages/MessageItems.h"

namespace VELKO::Screens
{
REGISTER_COMPONENT(UIMessagesScreen);

void UIMessagesScreen::ShowMessage(const std::string& text, bool withFade, Action callback)
{
    if (IsResourcesWrapper())
        return Load()->ShowMessage(text, withFade, std::move(callback));
    Show();
    if (text.empty())
        return;
    App::SoundManager::PlaySound(App::ESound::game_send_msg);
    _messagePopup->ShowMessage(text, withFade, std::move(callback));
}

bool UIMessagesScreen::CheckAndShowEmotionMessage(EMessageItem item, Action callback)
{
    if (IsResourcesWrapper())
        return Load()->CheckAndShowEmotionMessage(item, std::move(callback));
    // Looked up before Show, so an unknown item does not bring up the overlay, and its callback is
    // dropped.
    const auto found = _messages.find(item);
    if (found == _messages.end())
        return false;
    Show();
    found->second->ShowMessage(std::move(callback));
    return true;
}

bool UIMessagesScreen::ShowStreakEmotionMessage(int streak, Action callback)
{
    // While no table could be read, each streak tries again.
    if (!_streakMessages)
        CheckStreakMessages();
    EMessageItem item = EMessageItem::NONE;
    return _streakMessages && _streakMessages->TryGetValue(streak, item) &&
           CheckAndShowEmotionMessage(item, std::move(callback));
}

void UIMessagesScreen::SetPlayItem(EMessageItem item)
{
    if (item != EMessageItem::NONE)
        CheckAndShowEmotionMessage(item);
}

// Replaces the table only when a new one was read, so an empty remote value leaves the earlier one
// in use.
void UIMessagesScreen::CheckStreakMessages()
{
    if (auto table = StreakMessagesModel::FromRemoteConfig())
        _streakMessages = std::move(table);
}

void UIMessagesScreen::BindScreen(Fields& fields)
{
    fields.Required("messagePopup", _messagePopup);
    fields.ForEach("Message",
                   [this](Fields& entry)
                   {
                       // The id has to be read first, as it picks the map slot that the item is
                       // bound into.
                       EMessageItem id = EMessageItem::NONE;
                       entry.Required("id", id);
                       entry.Required("item", _messages[id]);
                   });
}

void UIMessagesScreen::OnCreate()
{
    IResourcesScreen::OnCreate();
    if (IsResourcesWrapper())
        return;
    for (const auto& entry : _messages)
        entry.second->SetActive(false);
    _messagePopup->SetActive(false);
}
} // namespace VELKO::Screens
