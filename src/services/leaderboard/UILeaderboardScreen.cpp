/*
 * Runs the leaderboard popup and hands out the chest for the previous period. Before it shows, it
 * looks up the player's previous row, works out a reward unless that period is already claimed,
 * and offers either the claim button or the OK button. The reward is granted through TryAddReward,
 * on the claim click or else on closing, and _rewardClaim keeps the two from both paying. The
 * claim is recorded under the period's version, and the state is cleared after the popup hides.
 */
#include "services/leaderboard/UILeaderboardScreen.h"

#include "app/player/PlayerDataManager.h"
#include "app/root/ApplicationController.h"
#include "foundation/effects/AnimatorEventReceiver.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/ui/ButtonFeedback.h"
#include "monetization/ads/AdsManager.h"
#include "rewards/balance/BalanceConfigs.h"
#include "rewards/chests/ChestController.h"
#include "rewards/chests/UIChestOpenScreen.h"
#include "rewards/granting/RewardsController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/backend/PlayFabController.h"
#include "services/leaderboard/UILeaderboardPage.h"

namespace VELKO::Services
{
using namespace Rewards;
using Ads::AdsManager;

REGISTER_COMPONENT(UILeaderboardScreen);

namespace
{
constexpr float ButtonSwapSeconds = 0.25f;
}

void UILeaderboardScreen::BindScreen(Fields& fields)
{
    fields.Required("page", _leaderboardScrollView);
    fields.Required("chestController", _chestController);
    fields.Required("reward", _reward);
    fields.Required("noReward", _noReward);
    fields.Required("claimButton", _claimRewardButton);
    fields.Required("claimAnimator", _claimRewardButtonAnimator);
    fields.Required("claimAnimatorEvents", _claimRewardButtonAnimatorEventReceiver);
    fields.Required("okButton", _okRewardButton);
    fields.Optional("disableAdsBanner", _disableAdsBanner);
}

void UILeaderboardScreen::Start()
{
    IResourcesPopupScreen::Start();
    _claimRewardButton->onClick.Add(this, &UILeaderboardScreen::OnClaimRewardButtonClick);
    _claimRewardButtonAnimatorEventReceiver->onEvent.Add(this,
                                                         &UILeaderboardScreen::OnClaimButtonAnimationEventHandler);
}

void UILeaderboardScreen::OnBeforeShow()
{
    IResourcesPopupScreen::OnBeforeShow();
    CheckAdsBanner(true);
    GameEventsManager::LogActionHandler(EGameAction::Popup_Enable, EScreenId::Leaderboard);

    // Without a previous row the reward stays empty, and ShowOffer falls back to the OK button.
    if (const auto& previous = PlayFabController::Instance()->PreviousLeaderboardUserStats())
    {
        const LeaderboardItemData row = PlayFabController::WithTestPosition(*previous);
        CheckRewardItem(row.Position, row.Score, row.Version);
    }
    ShowOffer();
    // The page must be active before it loads, because it drops answers that arrive while its
    // object is inactive.
    _leaderboardScrollView->SetActive(true);
    _leaderboardScrollView->InitializeLeaderboard();
}

void UILeaderboardScreen::CheckRewardItem(int position, int score, int version)
{
    // Kept even when there is no reward or it was claimed before, since closing marks the period
    // by this version.
    _version = version;
    _rewardClaim = false;
    _currentRewardItem = nullptr;
    if (!PlayFabController::IsRewardClaimed(version))
        _currentRewardItem = BalanceConfigs::Instance()->GetReward(
            PlayFabController::GetLeaderboardReward(position, score), false, true);
}

void UILeaderboardScreen::ShowOffer()
{
    const bool hasReward = _currentRewardItem != nullptr;
    // Ends a swap left over from the last show before the buttons are set, so that it cannot
    // change them afterwards.
    _buttonSwap.Kill(true);
    _okRewardButton->Owner()->SetActive(!hasReward);
    _noReward->SetActive(!hasReward);
    _claimRewardButton->Owner()->SetActive(hasReward);
    _reward->SetActive(hasReward);
    if (!hasReward)
        return;

    // Undoes what an earlier claim and the animation's "finish" event have switched off.
    _claimRewardButton->SetInteractable(true);
    _claimRewardButtonAnimator->SetEnabled(true);
    _claimRewardButtonAnimator->Play("Attention");
    _chestController->Initialize(EChestState::CLOSE, _currentRewardItem, true);
}

void UILeaderboardScreen::OnClaimRewardButtonClick()
{
    // A second click finds _rewardClaim set and does nothing.
    if (!_currentRewardItem || _rewardClaim)
        return;

    SwapClaimForOk();
    ButtonFeedback::Light();
    // The reward is granted before the chest opens, so it does not depend on the player watching
    // to the end. The callback below announces the new coin count once the opening has finished.
    TryAddReward(false);
    OpenChest(_currentRewardItem,
              []
              {
                  const auto player = App::ApplicationController::PlayerDataManager();
                  player->onChangeCoins(player->CoinsCount(), false);
              });
}

void UILeaderboardScreen::SwapClaimForOk()
{
    GameObject* claim = _claimRewardButton->Owner();
    GameObject* ok = _okRewardButton->Owner();
    // Runs between the two tweens, when the claim button has shrunk to nothing. Its scale goes
    // back to 1 while it is inactive, so that the next offer finds it at full size.
    const auto exchange = [claim, ok]
    {
        claim->SetActive(false);
        claim->SetLocalScale(1);
        ok->SetActive(true);
    };

    // Takes no more clicks while it shrinks.
    _claimRewardButton->SetInteractable(false);
    ok->SetLocalScale(0);
    _buttonSwap = Sequence(this)
                      .Append(Tweens::Scale(claim, 0, ButtonSwapSeconds))
                      .AppendCallback(exchange)
                      .Append(Tweens::Scale(ok, 1, ButtonSwapSeconds));
}

void UILeaderboardScreen::TryAddReward(bool update)
{
    _rewardClaim = true;
    // The version is present here, because CheckRewardItem sets it before it sets a reward, and
    // OnAfterHide clears both together.
    PlayFabController::SetRewardClaimed(_version.value(), true);
    RewardsController::AddReward(_currentRewardItem, ERewardsReason::GAME_LEADERBOARD_REWARD, update, true, true);
}

void UILeaderboardScreen::OpenChest(const Reward& rewardItem, Action callback)
{
    // The lambda holds its own copy of the reward, because the parameter refers to
    // _currentRewardItem, which OnAfterHide may clear before the chest opens.
    const auto opened = [this, rewardItem]
    {
        _chestController->Initialize(EChestState::OPEN, rewardItem, true);
        AnalyticsController::TrackChestOpening(EScreenId::Leaderboard, rewardItem->UID());
    };
    UIChestOpenScreen::Instance()->Show(rewardItem, ERewardsReason::NONE);
    UIChestOpenScreen::Instance()->OnChestOpen(Guarded(this, opened));
    UIChestOpenScreen::Instance()->OnOpenFinish(std::move(callback));
    UIChestOpenScreen::Instance()->OnHide(nullptr);
}

void UILeaderboardScreen::OnClaimButtonAnimationEventHandler(const std::string& param)
{
    // ShowOffer enables the animator again for the next reward.
    if (param == "finish")
        _claimRewardButtonAnimator->SetEnabled(false);
}

void UILeaderboardScreen::OnCloseClick()
{
    // Clicks are ignored unless the popup is fully open, so one that comes while it is closing
    // does not run these steps again.
    if (ScreenState() != Screens::EScreenState::OPEN)
        return;

    // A player who closes without claiming still gets the reward. It asks for the update at once,
    // since no chest opening follows that would announce the coins.
    if (_currentRewardItem && !_rewardClaim)
        TryAddReward(true);
    PlayFabController::ResetTestPosition();
    // Also marks a period that had no reward, so CheckRewardItem offers nothing for this version
    // later.
    if (_version)
        PlayFabController::SetRewardClaimed(*_version, true);
    IResourcesPopupScreen::OnCloseClick();
}

void UILeaderboardScreen::OnAfterHide()
{
    if (_showEvent)
    {
        GameEventsManager::LogActionHandler(EGameAction::Popup_Disable);
        CheckAdsBanner(false);
    }
    IResourcesPopupScreen::OnAfterHide();
    // A later show may find no previous row and skip CheckRewardItem, and must not inherit this
    // period's version or reward.
    _version.reset();
    _currentRewardItem = nullptr;
    _rewardClaim = false;
}

void UILeaderboardScreen::CheckAdsBanner(bool forShowScreen)
{
    if (IsResourcesWrapper() || !_disableAdsBanner || !AdsManager::IsShowBanner())
        return;
    if (forShowScreen)
        AdsManager::HideBanner(false);
    else if (AdsManager::IsHideBanner())
        AdsManager::ShowBanner(EAdsPlacement::Banner_bot_test, false);
}
} // namespace VELKO::Services
