/*
 * Decides whether the player has to be asked for consent, and runs the popup that asks. A caller
 * goes through NeedGdprAccept first, which settles the silent cases by storing the consent itself,
 * and opens the popup only when that returns true. The popup keeps the answer in _result until it
 * starts to hide and then hands it to the callback; storing that answer is left to the caller.
 */
#include "screens/menu/GdprUI.h"

#include "app/localization/LocalizationManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/ui/ButtonFeedback.h"
#include "platform/Platform.h"
#include "screens/settings/PrivacyPolicy.h"

namespace VELKO::Screens
{

using namespace App;

REGISTER_COMPONENT(GdprUI);

namespace
{

void StoreConsent()
{
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::gdpr_accept, true, EPrefsScope::Global);
}

} // namespace

void GdprConfigModel::Describe(JsonMembers& json)
{
    json("language", Language);
    json("active", Active);
}

bool GdprUI::NeedGdprAccept()
{
    // The remote config has a say only while no consent is stored. An entry for the current
    // language with Active false stores the consent without a popup. A missing entry asks just as
    // an active one does, so a language left out of the config still gets the question.
    if (CheckGdprAccept())
        return false;
    const auto config = GetCurrentGdprConfig();
    if (!config || config->Active)
        return true;
    StoreConsent();
    return false;
}

bool GdprUI::CheckGdprAccept()
{
    if (PlayerPrefsManager::GetBool(EPlayerPrefsKey::gdpr_accept, false, EPrefsScope::Global))
        return true;
    // The saved level may sit in either scope, so both are tried. Storing the consent lets later
    // calls return at the first test.
    const bool hasPlayed = PlayerPrefsManager::HasKey(EPlayerPrefsKey::last_saved_level_state, EPrefsScope::Global) ||
                           PlayerPrefsManager::HasKey(EPlayerPrefsKey::last_saved_level_state, EPrefsScope::Language);
    if (hasPlayed)
        StoreConsent();
    return hasPlayed;
}

std::optional<GdprConfigModel> GdprUI::GetCurrentGdprConfig()
{
    for (const auto& config :
         JsonExtensions::SafeDeserializeObject<std::vector<GdprConfigModel>>(RemoteConfigValues::gdpr_configs()))
        if (config.Language == LocalizationManager::CurrentLanguage())
            return config;
    return std::nullopt;
}

void GdprUI::Show(std::function<void(bool)> callback)
{
    if (IsResourcesWrapper())
        return Load()->Show(std::move(callback));
    // Reset at each opening, so an acceptance from an earlier showing is not reported for this
    // one.
    _result = false;
    _closeCallback = std::move(callback);
    IResourcesPopupScreen::Show();
}

void GdprUI::BindScreen(Fields& fields)
{
    fields.Required("privacyButton", _privacyButton);
    fields.Required("acceptButton", _acceptButton);
}

void GdprUI::Start()
{
    IResourcesPopupScreen::Start();
    _acceptButton->onClick.Add(this, &GdprUI::OnAcceptClick);
    _privacyButton->onClick.Add(this, &GdprUI::OnPrivacyClick);
}

void GdprUI::OnBeforeShow()
{
    IResourcesPopupScreen::OnBeforeShow();
    GameEventsManager::LogActionHandler(EGameAction::Popup_Enable);
}

void GdprUI::OnBeforeHide()
{
    IResourcesPopupScreen::OnBeforeHide();
    Invoke(_closeCallback, _result);
}

void GdprUI::OnAfterHide()
{
    if (_showEvent)
        GameEventsManager::LogActionHandler(EGameAction::Popup_Disable);
    _closeCallback = nullptr;
    IResourcesPopupScreen::OnAfterHide();
}

void GdprUI::OnAcceptClick()
{
    // Set before closing, because OnBeforeHide passes it to the callback.
    _result = true;
    ButtonFeedback::Light();
    OnCloseClick();
}

void GdprUI::OnPrivacyClick()
{
    PrivacyPolicy::Open();
}

} // namespace VELKO::Screens
