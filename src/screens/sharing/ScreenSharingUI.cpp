/*
 * Shares a half-size picture of the board and pays coins for it when a day has passed since the
 * last counted share. Showing the popup makes a render texture, the given cameras draw into it,
 * and the share button encodes it as a PNG, writes it to the cache and hands it to the platform.
 * The tap only notes that a reward is due; the coins are paid when the popup hides. The unlock
 * flag and the last sharing time are static, kept in the global preferences and announced through
 * the two static events.
 */
#include "screens/sharing/ScreenSharingUI.h"

#include "app/localization/LocalizationManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "app/sound/SoundManager.h"
#include "board/effects/EffectsManager.h"
#include "foundation/events/ActionHandlers.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/ui/ButtonFeedback.h"
#include "platform/Platform.h"
#include "screens/messages/OutsideLinks.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO::Screens
{

using namespace App;
using Services::AnalyticsController;

REGISTER_COMPONENT(ScreenSharingUI);

namespace
{

constexpr const char* PictureFile = "tallowfernhelpscreen.png";
constexpr int RewardPeriodDays = 1;
/// Closing sooner than this after the tap cannot have been a real share.
constexpr double MinShareSeconds = 1;

} // namespace

// Measures a full 24 hours and not a calendar day: after a share at 18:00 the next reward is due
// at 18:00 the following day.
bool ScreenSharingUI::CanReward()
{
    return LastTimeSharing().AddDays(RewardPeriodDays) <= Clock::UtcNow();
}

DateTime ScreenSharingUI::LastTimeSharing()
{
    // Read once and then cached. The fallback lies one period back, so a player with no stored
    // time is already due.
    if (!_lastTimeSharing)
        _lastTimeSharing = PlayerPrefsManager::GetDateTime(
            EPlayerPrefsKey::last_share_screen_time, Clock::UtcNow().AddDays(-RewardPeriodDays), EPrefsScope::Global);
    return *_lastTimeSharing;
}

void ScreenSharingUI::SetLastTimeSharing(DateTime time)
{
    // Writes only a changed value, and an empty cache counts as changed. The event goes out either
    // way.
    if (std::exchange(_lastTimeSharing, time) != time)
        PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::last_share_screen_time, time, EPrefsScope::Global);
    onChangeRewardState(CanReward());
}

void ScreenSharingUI::SetCanShareScreen(bool canShare)
{
    if (std::exchange(_canShareScreen, canShare) != canShare)
        PlayerPrefsManager::SetBool(EPlayerPrefsKey::can_share_screen, canShare, EPrefsScope::Global);
    // Also raised for an unchanged flag, so the call in OnCreate tells listeners the loaded state.
    onChangeShownState(canShare);
}

void ScreenSharingUI::BindScreen(Fields& fields)
{
    fields.Required("whiteFadeCanvas", _whiteFadeCanvas);
    fields.Required("whiteFadeImage", _whiteFadeImage);
    fields.Required("shareButton", _shareButton);
    fields.Required("rawImage", _rawImage);
    fields.Required("aspectRatioFitter", _aspectRatioFitter);
    fields.Required("descriptionText", _descriptionText);
}

void ScreenSharingUI::OnCreate()
{
    IResourcesPopupScreen::OnCreate();
    SetCanShareScreen(PlayerPrefsManager::GetBool(EPlayerPrefsKey::can_share_screen, false, EPrefsScope::Global));
    // The unlocked state is stored, so later runs need no handler.
    if (_canShareScreen)
        return;
    _shuffledBySessionHandler = std::make_shared<CountActionHandler>(
        EGameAction::Shuffle_Finish, EGameAction::SessionStart, 1, 0,
        Guarded(this, [this](IActionHandler& handler) { OnShuffledHandler(handler); }));
    GameEventsManager::AddActionHandler(_shuffledBySessionHandler);
}

void ScreenSharingUI::Start()
{
    IResourcesPopupScreen::Start();
    _shareButton->onClick.Add(this, &ScreenSharingUI::OnShareButtonClick);
}

void ScreenSharingUI::OnDestroy()
{
    IResourcesPopupScreen::OnDestroy();
    // These statics outlive the object: the time is dropped so that the next use reads the
    // preferences, and listeners have to subscribe again after this.
    _lastTimeSharing.reset();
    onChangeRewardState.Clear();
    onChangeShownState.Clear();
    if (_shuffledBySessionHandler)
        GameEventsManager::DeleteActionHandler(_shuffledBySessionHandler);
}

void ScreenSharingUI::OnShuffledHandler(IActionHandler& actionHandler)
{
    actionHandler.SetActive(true);
    SetCanShareScreen(true);
}

void ScreenSharingUI::Show(const std::vector<Ref<Camera>>& cameras)
{
    // Showing comes first because OnBeforeShow makes the texture that CreateScreenshot draws into.
    Show();
    if (!cameras.empty())
        Load()->CreateScreenshot(cameras);
}

void ScreenSharingUI::CreateScreenshot(const std::vector<Ref<Camera>>& cameras)
{
    constexpr float FlashInTime = 0.1f;
    constexpr float FlashOutTime = 0.4f;

    // Ends a flash that is still running before a new one starts; the new one takes 0.1 + 0.4 =
    // 0.5 seconds.
    _screenSequence.Kill();
    _whiteFadeImage->SetAlpha(0);
    _whiteFadeCanvas->SetEnabled(true);
    _screenSequence = Sequence(this)
                          .Append(Tweens::Fade(_whiteFadeImage, 1, FlashInTime))
                          .Append(Tweens::Fade(_whiteFadeImage, 0, FlashOutTime))
                          .OnComplete([this] { _whiteFadeCanvas->SetEnabled(false); });

    for (const auto& camera : cameras)
        if (camera && _renderTexture)
            camera->Render(_renderTexture);
}

void ScreenSharingUI::OnBeforeShow()
{
    IResourcesPopupScreen::OnBeforeShow();
    // Half the screen in each direction is a quarter of the pixels: 1080 x 1920 gives 540 x 960
    // and an aspect ratio of 0.5625.
    const Vec2Int size{Screen::Width() / 2, Screen::Height() / 2};
    _renderTexture = RenderTexture::Temporary(size.x, size.y);
    _rawImage->SetTexture(_renderTexture);
    _aspectRatioFitter->SetAspectRatio(static_cast<float>(size.x) / static_cast<float>(size.y));

    _descriptionText->SetText(
        CanReward()
            ? Plurals::Fill(LocalizationManager::GetLocalization(ELocalizationItem::SharingScreenWithCoinsDescription),
                            "0", RemoteConfigValues::coins_for_share_screen())
            : LocalizationManager::GetLocalization(ELocalizationItem::SharingScreenDescription));

    SoundManager::PlaySound(ESound::popup_appear);
    GameEventsManager::LogActionHandler(EGameAction::Popup_Enable);
    AnalyticsController::TrackWindowShow(EScreenId::ScreenSharing);
    _shared = false;
    _sharedForReward = false;
}

void ScreenSharingUI::OnShareButtonClick()
{
    ButtonFeedback::Light(EScreenId::ScreenSharing, EButtonId::Share);
    AnalyticsController::TrackShareScreenshotAsk(true);

    ShareRequest request{.title = LocalizationManager::GetLocalization(ELocalizationItem::SharingScreenTextTitle),
                         .text = LocalizationManager::GetLocalization(ELocalizationItem::SharingScreenTextMessage)};
    // Encoded once per showing; later taps reuse the bytes but write the cache file again.
    if (!_textureData && _renderTexture)
        _textureData = _renderTexture->EncodePng();
    std::string where;
    // A missing picture or a failed write leaves only the title and text to share, and the empty
    // path picks the other message.
    if (_textureData && Platform::Cache().Write(PictureFile, *_textureData))
    {
        request.files = {Platform::Cache().FullPath(PictureFile)};
        request.mimeType = "image/png";
        where = OutsideLinks::ShownPath(request.files.front());
    }
    Platform::Sharing().Share(
        request, OutsideLinks::ToastUnlessOpened(
                     where.empty() ? "Message_ShareUnavailable" : "Message_SharePictureUnavailable", where));

    // Further taps share again but change neither the time nor the reward.
    if (std::exchange(_shared, true))
        return;
    // Has to be read before the new time is stored, which makes CanReward false.
    _sharedForReward = CanReward();
    SetLastTimeSharing(Clock::UtcNow());
}

void ScreenSharingUI::OnCloseClick()
{
    if (ScreenState() != EScreenState::OPEN)
        return;
    if (!_shared)
        AnalyticsController::TrackShareScreenshotAsk(false);
    AnalyticsController::TrackButtonClick(EScreenId::ScreenSharing, EButtonId::Close);
    IResourcesPopupScreen::OnCloseClick();
}

void ScreenSharingUI::OnBeforeHide()
{
    if (_showEvent)
    {
        SoundManager::PlaySound(ESound::popup_disappear);
        AnalyticsController::TrackWindowHide(EScreenId::ScreenSharing, _showTime);
        GameEventsManager::LogActionHandler(EGameAction::Popup_Disable);
    }
    // Clearing the flag in the same step keeps a showing from paying twice. The time runs from the
    // first tap: hiding 0.6 seconds after it pays nothing, hiding after 2 seconds pays.
    if (std::exchange(_sharedForReward, false) &&
        (Clock::UtcNow() - LastTimeSharing()).TotalSeconds() >= MinShareSeconds)
        AddCoins();
    IResourcesPopupScreen::OnBeforeHide();
}

void ScreenSharingUI::OnAfterHide()
{
    IResourcesPopupScreen::OnAfterHide();
    // The image lets go of the texture before it is released. The PNG must go too, or the next
    // showing would send this picture.
    _rawImage->SetTexture(nullptr);
    _renderTexture.reset();
    _textureData.reset();
}

void ScreenSharingUI::AddCoins()
{
    ApplicationController::PlayerDataManager()->ChangeCoinsCount(RemoteConfigValues::coins_for_share_screen(), true,
                                                                 false, ERewardsReason::GAME_SCREEN_SHARING);
    Board::EffectsManager::Instance()->Play(Board::EEffect::COINS_2);
}

} // namespace VELKO::Screens
