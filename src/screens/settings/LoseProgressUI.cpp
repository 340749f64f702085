/*
 * Puts a yes-or-no question to the player and reports the answer through one callback. Show sets
 * the answer to no, the accept button turns it to yes and closes the popup, and OnBeforeHide hands
 * over whatever stands by then. Closing in another way therefore counts as a refusal.
 */
#include "screens/settings/LoseProgressUI.h"

#include "app/localization/LocalizationManager.h"
#include "foundation/ui/ButtonFeedback.h"

namespace VELKO::Screens
{

REGISTER_COMPONENT(LoseProgressUI);

void LoseProgressUI::Show(App::ELocalizationItem localizationItem, std::function<void(bool)> callback)
{
    if (IsResourcesWrapper())
        return Load()->Show(localizationItem, std::move(callback));
    // The popup can be shown again, and a yes from the time before must not carry over.
    _result = false;
    _messageText->SetText(App::LocalizationManager::GetLocalization(localizationItem));
    _finishCallback = std::move(callback);
    Show();
}

void LoseProgressUI::BindScreen(Fields& fields)
{
    fields.Required("messageText", _messageText);
    fields.Required("acceptButton", _acceptButton);
}

void LoseProgressUI::Start()
{
    IResourcesPopupScreen::Start();
    _acceptButton->onClick.Add(this, &LoseProgressUI::OnAcceptClick);
}

void LoseProgressUI::OnBeforeHide()
{
    IResourcesPopupScreen::OnBeforeHide();
    Invoke(_finishCallback, _result);
}

void LoseProgressUI::OnAcceptClick()
{
    // A tap while the popup is still coming in must not turn a later refusal into consent.
    if (ScreenState() != EScreenState::OPEN)
        return;
    _result = true;
    ButtonFeedback::Light();
    OnCloseClick();
}

} // namespace VELKO::Screens
