#pragma once

#include "engine/Engine.h"
#include "foundation/screens/IResourcesScreen.h"
#include "screens/messages/StreakMessagesModel.h"

namespace VELKO::Screens
{
class MessageItemController;
class MessageTextItemController;

/// Shows toasts and animated praise over whatever is open. It never hides: its items come and go.
/// A scene holds <UIMessagesScreen name="MessagesLoader" resourcesPath="Screens/Messages"/>.
class UIMessagesScreen : public IResourcesScreen<UIMessagesScreen>
{
public:
    /// An empty text shows nothing and does not call back.
    void ShowMessage(const std::string& text, bool withFade = false, Action callback = nullptr);
    /// False for an item that the overlay does not have.
    bool CheckAndShowEmotionMessage(EMessageItem item, Action callback = nullptr);
    /// False when this streak earns no praise.
    bool ShowStreakEmotionMessage(int streak, Action callback = nullptr);
    void SetPlayItem(EMessageItem item);
    void CheckStreakMessages();

    void OnCreate() override;

private:
    void BindScreen(Fields& fields) override;

    std::map<EMessageItem, Ref<MessageItemController>> _messages;
    Ref<MessageTextItemController> _messagePopup;
    std::optional<StreakMessagesModel> _streakMessages;
};
} // namespace VELKO::Screens
