#pragma once

#include "engine/Engine.h"
#include "foundation/screens/IResourcesScreen.h"

namespace VELKO
{
class SettingsToggleUI;
}

namespace VELKO::Screens
{

class UILanguageSettings;

/// The settings popup: switches, language, the way back to the menu, contact and the social offers.
class UISettingsScreen : public IResourcesPopupScreen<UISettingsScreen>
{
public:
    static bool Vibration();
    static void SetVibration(bool on);
    /// Opens a mail to support; `withPrefs` makes the state of all locations its body.
    static void SendEmail(bool withPrefs);

    void Start() override;
    void OnApplicationPause(bool) override { _leftApp = true; }

protected:
    void BindScreen(Fields& fields) override;
    void OnCloseClick() override;
    void OnBeforeShow() override;
    void OnBeforeHide() override;
    void OnAfterHide() override;

private:
    void CheckFbRewards();
    void CheckVibrationToggler();
    void UpdateSocialTexts();
    void UnsubscribeEvents();

    void OnSoundClick();
    void OnMusicClick();
    void OnAutoZoomClick();
    void OnVibrationClick();
    void OnMenuClick();
    void OnContactUsClick();
    void OnPrivacyClick();
    void OnShareClick();
    void RateOnClick();
    void OnLoginClick();
    void OnLogin();
    void OnLogout();
    void OnLikeClick();
    Task LikePage();

    static inline std::optional<bool> _vibrationOn;

    Ref<SettingsToggleUI> _soundToggler;
    Ref<SettingsToggleUI> _musicToggler;
    Ref<SettingsToggleUI> _autozoomToggler;
    Ref<SettingsToggleUI> _vibrationsToggler;
    Ref<UILanguageSettings> _languageSettings;
    Ref<Button> _shareButton;
    Ref<Button> _rateButton;
    Ref<Button> _loadMenuButton;
    Ref<Button> _contactButton;
    Ref<Button> _privacyButton;
    Ref<Button> _fbButton;
    Ref<Text> _fbLoginText;
    Ref<Text> _fbLogoutText;
    Ref<GameObject> _fbLoginRewardGroup;
    Ref<Text> _fbLoginRewardText;
    Ref<GameObject> _fbLikeObject;
    Ref<Button> _fbLikeButton;
    Ref<Text> _fbLikeRewardText;

    /// The application was paused since the page's link was opened.
    bool _leftApp = false;
    bool _fblikeClicked = false;
};

} // namespace VELKO::Screens
