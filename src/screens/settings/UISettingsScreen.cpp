/*
 * Runs the settings popup: it shows the current state of each option, changes it on a click, and
 * leads on to mail, sharing, rating, the policy, the menu and Facebook. Start wires the buttons,
 * OnBeforeShow refreshes what they display and subscribes to Facebook logins, and OnAfterHide ends
 * that subscription. Rewards for a login and a like are guarded by saved flags, which also decide
 * whether their offers are still displayed.
 */
#include "screens/settings/UISettingsScreen.h"

#include "app/localization/LocalizationManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/AppDataManager.h"
#include "app/root/ApplicationController.h"
#include "app/scenes/ScenesController.h"
#include "app/sound/SoundManager.h"
#include "app/vibration/VibrationManager.h"
#include "board/zoom/UIWordsGridZoomController.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/helpers/GameConstants.h"
#include "foundation/helpers/StringTools.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/tasks/CoroutineExecutor.h"
#include "foundation/ui/ActivityIndicatorController.h"
#include "foundation/ui/ButtonFeedback.h"
#include "foundation/ui/SettingsToggleUI.h"
#include "foundation/web/MailSender.h"
#include "levels/model/LocationStateModel.h"
#include "modes/events/SpecialGameModeController.h"
#include "platform/Platform.h"
#include "screens/messages/OutsideLinks.h"
#include "screens/settings/PrivacyPolicy.h"
#include "screens/settings/UILanguageSettings.h"
#include "services/analytics/AnalyticsController.h"
#include "services/social/FacebookController.h"

namespace VELKO::Screens
{

using namespace App;
using Board::UIWordsGridZoomController;
using Services::AnalyticsController;
using Services::FacebookController;

REGISTER_COMPONENT(UISettingsScreen);

namespace
{

// A flag that was never written reads as false, so a reward counts as unpaid until PayOnce marks
// it.
bool IsSet(EPlayerPrefsKey flag)
{
    return PlayerPrefsManager::GetBool(flag, false, EPrefsScope::Global);
}

/// Pays a reward that an installation gets once; false when it has had it.
bool PayOnce(EPlayerPrefsKey flag, int coins, ERewardsReason reason)
{
    if (IsSet(flag))
        return false;
    // Marked before the coins are added, so a second call that arrives during the payment already
    // finds the flag and pays nothing.
    PlayerPrefsManager::SetBool(flag, true, EPrefsScope::Global);
    ApplicationController::PlayerDataManager()->ChangeCoinsCount(coins, true, true, reason);
    return true;
}

void TrackClick(EButtonId button)
{
    AnalyticsController::TrackButtonClick(EScreenId::Settings, button);
}

void SwitchFeedback(EButtonId button)
{
    SoundManager::PlaySound(ESound::check_box_click);
    VibrationManager::Play(EVibrationMode::Light);
    TrackClick(button);
}

// Builds one JSON object keyed by position: positions 1 and 2 give {"1":…,"2":…}, and no states
// give {}. The serialized states go in without quotes, so each has to be valid JSON by itself.
std::string LocationsStatesJson()
{
    std::vector<std::string> members;
    for (const auto& [position, state] : AppDataManager::GetLocationsStates())
        members.push_back(fmt::format("\"{}\":{}", position, state.Serialize()));
    return "{" + Join(members, ",") + "}";
}

} // namespace

bool UISettingsScreen::Vibration()
{
    // The preference is read on the first call and then kept in the field. It defaults to on for a
    // player who has never touched the switch.
    if (!_vibrationOn)
        _vibrationOn = PlayerPrefsManager::GetBool(EPlayerPrefsKey::settings_vibration, true, EPrefsScope::Global);
    return *_vibrationOn;
}

// Changes the manager, the saved preference and the kept value together. If the kept value were
// left out, Vibration() would go on returning the old one and the next click would set the same
// state again.
void UISettingsScreen::SetVibration(bool on)
{
    VibrationManager::SetIsEnable(on);
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::settings_vibration, on, EPrefsScope::Global);
    _vibrationOn = on;
}

void UISettingsScreen::SendEmail(bool withPrefs)
{
    const std::string address = RemoteConfigValues::mail_support();
    // Without a support address the click ends here, with neither a mail nor a toast.
    if (address.empty())
        return;
    // Written in the player's language, with the line breaks that mail wants; the question goes on after the space.
    const std::string greeting = Replace(LocalizationManager::GetLocalization("ContactMailBody"), "\n", "\r\n") + " ";
    // With the states, five line breaks leave the player room to write above the Base64 block.
    // Without them, the body is just the greeting.
    const std::string body =
        withPrefs ? "\r\n\r\n\r\n\r\n\r\n" + StringTools::Base64Encode(LocationsStatesJson()) : greeting;
    // The mail sender reports the sent mail itself.
    MailSender::Send(address, LocalizationManager::GetLocalization("ContactMailSubject"), body,
                     OutsideLinks::ToastUnlessOpened("Message_MailUnopened", address));
}

void UISettingsScreen::BindScreen(Fields& fields)
{
    fields.Required("soundToggler", _soundToggler);
    fields.Required("musicToggler", _musicToggler);
    fields.Required("autozoomToggler", _autozoomToggler);
    fields.Required("vibrationsToggler", _vibrationsToggler);
    fields.Required("languageSettings", _languageSettings);
    fields.Required("shareButton", _shareButton);
    fields.Required("rateButton", _rateButton);
    fields.Required("loadMenuButton", _loadMenuButton);
    fields.Required("contactButton", _contactButton);
    fields.Required("privacyButton", _privacyButton);
    fields.Required("fbButton", _fbButton);
    fields.Required("fbLoginText", _fbLoginText);
    fields.Required("fbLogoutText", _fbLogoutText);
    fields.Required("fbLoginRewardGroup", _fbLoginRewardGroup);
    fields.Required("fbLoginRewardText", _fbLoginRewardText);
    fields.Required("fbLikeObject", _fbLikeObject);
    fields.Required("fbLikeButton", _fbLikeButton);
    fields.Required("fbLikeRewardText", _fbLikeRewardText);
}

void UISettingsScreen::Start()
{
    IResourcesPopupScreen::Start();
    _contactButton->onClick.Add(this, &UISettingsScreen::OnContactUsClick);
    _privacyButton->onClick.Add(this, &UISettingsScreen::OnPrivacyClick);
    _shareButton->onClick.Add(this, &UISettingsScreen::OnShareClick);
    _rateButton->onClick.Add(this, &UISettingsScreen::RateOnClick);
    _loadMenuButton->onClick.Add(this, &UISettingsScreen::OnMenuClick);
    _fbButton->onClick.Add(this, &UISettingsScreen::OnLoginClick);
    _fbLikeButton->onClick.Add(this, &UISettingsScreen::OnLikeClick);
    _soundToggler->SetClickCallback([this] { OnSoundClick(); });
    _musicToggler->SetClickCallback([this] { OnMusicClick(); });
    _autozoomToggler->SetClickCallback([this] { OnAutoZoomClick(); });
    _vibrationsToggler->SetClickCallback([this] { OnVibrationClick(); });
}

void UISettingsScreen::OnCloseClick()
{
    // Taps while the popup is still coming in or already leaving are dropped, so they are not
    // tracked as closings either.
    if (ScreenState() != EScreenState::OPEN)
        return;
    TrackClick(EButtonId::Close);
    IResourcesPopupScreen::OnCloseClick();
}

void UISettingsScreen::OnBeforeShow()
{
    IResourcesPopupScreen::OnBeforeShow();
    // From here to the toggles, the controls are only brought in line with the current state; no
    // setting changes. The toggles get false as their second argument, while the click handlers
    // pass true.
    _languageSettings->CheckCurrentLanguage();
    CheckFbRewards();
    SoundManager::PlaySound(ESound::popup_appear);
    _soundToggler->SetStatus(SoundManager::Instance()->SoundOn(), false);
    _musicToggler->SetStatus(SoundManager::Instance()->MusicOn(), false);
    _autozoomToggler->SetStatus(UIWordsGridZoomController::EnableAutoZoom(), false);
    CheckVibrationToggler();
    GameEventsManager::LogActionHandler(EGameAction::Popup_Enable, EScreenId::Settings);
    AnalyticsController::TrackWindowShow(EScreenId::Settings);
}

void UISettingsScreen::OnBeforeHide()
{
    IResourcesPopupScreen::OnBeforeHide();
    if (_showEvent)
        SoundManager::PlaySound(ESound::popup_disappear);
}

void UISettingsScreen::OnAfterHide()
{
    if (_showEvent)
    {
        AnalyticsController::TrackWindowHide(EScreenId::Settings, _showTime);
        GameEventsManager::LogActionHandler(EGameAction::Popup_Disable);
    }
    IResourcesPopupScreen::OnAfterHide();
    // Done whatever _showEvent says, because the subscription in CheckFbRewards does not depend on
    // it either. Otherwise a hidden popup would go on answering logins.
    UnsubscribeEvents();
}

// Prepares the Facebook part for one showing: an amount of 50 reads "+50", and the listeners added
// here stay until UnsubscribeEvents removes them after the hide.
void UISettingsScreen::CheckFbRewards()
{
    _fbLoginRewardText->SetText(fmt::format("+{}", RemoteConfigValues::coins_for_fb_login()));
    _fbLikeRewardText->SetText(fmt::format("+{}", RemoteConfigValues::coins_for_fb_like_page()));
    FacebookController::onLogin.Add(this, &UISettingsScreen::OnLogin);
    FacebookController::onLogout.Add(this, &UISettingsScreen::OnLogout);
    UpdateSocialTexts();
}

void UISettingsScreen::UnsubscribeEvents()
{
    FacebookController::onLogin.RemoveAll(this);
    FacebookController::onLogout.RemoveAll(this);
}

void UISettingsScreen::CheckVibrationToggler()
{
    // On a device without vibration the whole switch is hidden, though its status is still set.
    _vibrationsToggler->Owner()->SetActive(VibrationManager::IsAvailable());
    _vibrationsToggler->SetStatus(Vibration(), false);
}

// Each offer needs both the right login state and an unpaid reward. A logged-out player who was
// once paid for a login sees neither offer; a logged-in one sees the like offer until fb_like is
// set.
void UISettingsScreen::UpdateSocialTexts()
{
    const bool isLoggedIn = FacebookController::IsLogin();
    _fbLoginText->SetEnabled(!isLoggedIn);
    _fbLogoutText->SetEnabled(isLoggedIn);
    _fbLikeObject->SetActive(isLoggedIn && !IsSet(EPlayerPrefsKey::fb_like));
    _fbLoginRewardGroup->SetActive(!isLoggedIn && !IsSet(EPlayerPrefsKey::fb_login_once));
    if (isLoggedIn)
        _fbButton->Owner()->Parent()->SetActive(false);
}

// Does not use SwitchFeedback, which would ask for the click sound before the change. Here the new
// state is set first and the sound is requested only when it is on, so switching sounds on is
// heard.
void UISettingsScreen::OnSoundClick()
{
    const bool on = !SoundManager::Instance()->SoundOn();
    SoundManager::Instance()->SetSoundOn(on);
    Log::Info("set sounds: {}", on);
    _soundToggler->SetStatus(on, true);
    VibrationManager::Play(EVibrationMode::Light);
    if (on)
        SoundManager::PlaySound(ESound::check_box_click);
    TrackClick(EButtonId::Sounds);
}

void UISettingsScreen::OnMusicClick()
{
    SwitchFeedback(EButtonId::Musics);
    const bool on = !SoundManager::Instance()->MusicOn();
    SoundManager::Instance()->SetMusicOn(on);
    Log::Info("set music: {}", on);
    _musicToggler->SetStatus(on, true);
}

void UISettingsScreen::OnAutoZoomClick()
{
    SwitchFeedback(EButtonId::AutoZoom);
    const bool on = !UIWordsGridZoomController::EnableAutoZoom();
    UIWordsGridZoomController::SetEnableAutoZoom(on);
    Log::Info("Set autozoom: {}", on);
    _autozoomToggler->SetStatus(on, true);
}

void UISettingsScreen::OnVibrationClick()
{
    // The feedback comes before the switch, so it is requested under the old vibration setting.
    SwitchFeedback(EButtonId::Vibration);
    const bool on = !Vibration();
    SetVibration(on);
    Log::Info("Set vibration: {}", on);
    _vibrationsToggler->SetStatus(on, true);
}

void UISettingsScreen::OnMenuClick()
{
    using Modes::SpecialGameModeController;
    ButtonFeedback::Light(EScreenId::Settings, EButtonId::Menu);
    // When the scene can be left, the menu loads at once. Otherwise the load is handed to the
    // special mode as an action instead of being run here.
    if (SpecialGameModeController::CanExitFromScene())
        return ScenesController::LoadMenu();
    SpecialGameModeController::CheckExitAction([] { ScenesController::LoadMenu(); });
}

void UISettingsScreen::OnContactUsClick()
{
    ButtonFeedback::Light(EScreenId::Settings, EButtonId::ContactUs);
    SendEmail(false);
}

void UISettingsScreen::OnPrivacyClick()
{
    ButtonFeedback::Light(EScreenId::Settings, EButtonId::Info);
    PrivacyPolicy::Open();
}

void UISettingsScreen::OnShareClick()
{
    ButtonFeedback::Light(EScreenId::Settings, EButtonId::Share);
    Log::Info("share game link");
    AnalyticsController::TrackShareGameLink();
    // A share has no address to name, so the toast gets its term alone, and no fallback follows.
    Platform::Sharing().Share(
        {.title = LocalizationManager::GetLocalization(ELocalizationItem::SharingFromSettingsTextTitle),
         .text = LocalizationManager::GetLocalization(ELocalizationItem::SharingFromSettingsTextMessage)},
        OutsideLinks::ToastUnlessOpened("Message_ShareUnavailable"));
}

void UISettingsScreen::RateOnClick()
{
    ButtonFeedback::Light(EScreenId::Settings, EButtonId::RateUs);
    ApplicationController::RateUs(EScreenId::Settings);
}

void UISettingsScreen::OnLoginClick()
{
    TrackClick(EButtonId::FbLogin);
    // Started before the request, and stopped by OnLogin or OnLogout, whichever answers it.
    ActivityIndicatorController::Instance()->LaunchIndicator();
    // The login callback ignores its result because OnLogin asks IsLogin itself. A failed login
    // thus still stops the indicator, but pays nothing.
    if (FacebookController::IsLogin())
        FacebookController::LogOut();
    else
        FacebookController::LogIn(Guarded(this, [this](bool) { OnLogin(); }));
}

// Reached both from the login event and from the callback of LogIn. PayOnce lets only one of these
// calls pay and track the first login.
void UISettingsScreen::OnLogin()
{
    ActivityIndicatorController::Instance()->StopIndicator();
    UpdateSocialTexts();
    // Read once, so that the amount paid and the amount tracked are the same.
    const int coins = RemoteConfigValues::coins_for_fb_login();
    if (FacebookController::IsLogin() && PayOnce(EPlayerPrefsKey::fb_login_once, coins, ERewardsReason::APP_FB_LOGIN))
        AnalyticsController::TrackFbFirstLoginSuccess(coins);
}

void UISettingsScreen::OnLogout()
{
    ActivityIndicatorController::Instance()->StopIndicator();
    UpdateSocialTexts();
}

void UISettingsScreen::OnLikeClick()
{
    // The exchange sets the flag and returns its old value, so the first click starts the
    // coroutine and further clicks do nothing while the flag stays set.
    if (!std::exchange(_fblikeClicked, true))
        CoroutineExecutor::LocalExecute(LikePage(), this);
}

// Tries the link for the app, gives it 0.2 seconds to take over, and falls back to the web page if
// the game was not left. Either way the offer then disappears and the reward is paid, unless an
// earlier one was.
Task UISettingsScreen::LikePage()
{
    constexpr float AppSwitchTime = 0.2f;

    TrackClick(EButtonId::FbLike);
    // Cleared before the link opens, so that an earlier pause is not taken for this link's
    // success.
    _leftApp = false;
    Platform::Links().OpenUrl(fmt::format("https://app.social.example/page/{}", GameConstants::FBPageId));
    co_await WaitForSeconds(AppSwitchTime);

    // Without a pause, no application took the link.
    if (!std::exchange(_leftApp, false))
        Platform::Links().OpenUrl(fmt::format("https://social.example/{}", GameConstants::FBPageId));

    // Hidden directly for this showing; at later ones UpdateSocialTexts keeps it hidden by the
    // fb_like flag set below.
    _fbLikeObject->SetActive(false);
    const int coins = RemoteConfigValues::coins_for_fb_like_page();
    if (PayOnce(EPlayerPrefsKey::fb_like, coins, ERewardsReason::APP_FB_LIKE))
        AnalyticsController::TrackFbLikeForCoins(coins);
}

} // namespace VELKO::Screens
