/*
 * Switches the friends' page between an invitation to log in and the leaderboard itself, by login
 * state and permissions. The login button covers the page with a blocking group, and the answer
 * fades that group out again and, on success, pays the reward. The stored flag fb_login_once
 * guards the payment and also decides whether the invitation shows the reward.
 */
#include "services/leaderboard/UILeaderboardFriendsPage.h"

#include "app/player/PlayerDataManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "foundation/tasks/CoroutineExecutor.h"
#include "foundation/ui/ButtonFeedback.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "services/analytics/AnalyticsController.h"
#include "services/leaderboard/UILeaderboardCurrentPlayerPanel.h"
#include "services/social/FacebookController.h"

namespace VELKO::Services
{
using namespace App;

REGISTER_COMPONENT(UILeaderboardFriendsPage);

namespace
{
constexpr float BlockFadeSeconds = 0.5f;
/// After a login the block stays for a while, so that the list has loaded behind it.
constexpr float SuccessDelaySeconds = 1;
constexpr float SuccessFadeSeconds = 1.5f;

bool IsLoginRewardPaid()
{
    return PlayerPrefsManager::GetBool(EPlayerPrefsKey::fb_login_once, false, EPrefsScope::Global);
}
} // namespace

void UILeaderboardFriendsPage::Bind(Fields& fields)
{
    UILeaderboardAchievementPage::Bind(fields);
    fields.Required("leaderboardGroup", _leaderboardCanvasGroup);
    fields.Required("invitationGroup", _facebookCanvasGroup);
    fields.Required("blockGroup", _blockCanvasGroup);
    fields.Required("loginButton", _loginButton);
    fields.Required("reward", _reward);
    fields.Required("rewardText", _rewardText);
}

void UILeaderboardFriendsPage::OnCreate()
{
    _loginButton->onClick.Add(this, &UILeaderboardFriendsPage::OnLoginButton);
}

void UILeaderboardFriendsPage::ReloadLeaderboard()
{
    // Both are needed: a player who is logged in but has not granted the permissions still gets
    // the invitation.
    const bool seesFriends = FacebookController::IsLogin() && FacebookController::HasPermissions();
    CanvasGroupAdvancedMethods::SetState(_facebookCanvasGroup, !seesFriends, true);
    CanvasGroupAdvancedMethods::SetState(_leaderboardCanvasGroup, seesFriends, true);
    if (seesFriends)
        return UILeaderboardAchievementPage::ReloadLeaderboard();

    _reward->SetActive(!IsLoginRewardPaid());
    _rewardText->SetText(fmt::format("+{}", RemoteConfigValues::coins_for_fb_login()));
    InitializeCurrentUserPanel(false);
    // Without the friends' list, the player's own row comes from the global leaderboard. The
    // request is spared when there is no panel to show it.
    if (_userPanel)
        LoadCurrentPlayerStats(ELeaderboardType::GLOBAL);
}

void UILeaderboardFriendsPage::OnLoginButton()
{
    ButtonFeedback::Light();
    // The fade-out of an earlier attempt may still run and would work against the new block.
    _blockTween.Kill();
    _blockTween = CanvasGroupAdvancedMethods::Show(_blockCanvasGroup, BlockFadeSeconds, true);
    FacebookController::LogIn(Guarded(this, [this](bool success) { OnFacebookLogin(success); }));
}

void UILeaderboardFriendsPage::OnFacebookLogin(bool success)
{
    const auto unblock = [this](float seconds)
    {
        _blockTween.Kill();
        _blockTween = CanvasGroupAdvancedMethods::Hide(_blockCanvasGroup, seconds, true);
    };
    if (!success)
        return unblock(BlockFadeSeconds);

    // The reward is paid right away, while the block stays for 1 second more and then fades over
    // 1.5 seconds. A failed login fades it at once, over 0.5 seconds.
    CoroutineExecutor::Perform([unblock] { unblock(SuccessFadeSeconds); }, SuccessDelaySeconds, this);
    AddFacebookLoginReward(false);
}

void UILeaderboardFriendsPage::AddFacebookLoginReward(bool force)
{
    if (!force && IsLoginRewardPaid())
        return;
    // Read once, so that the amount paid and the amount tracked agree.
    const int coins = RemoteConfigValues::coins_for_fb_login();
    // The flag is stored before the coins change, so a further call without force returns early
    // and does not pay again.
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::fb_login_once, true, EPrefsScope::Global);
    ApplicationController::PlayerDataManager()->ChangeCoinsCount(coins, true, true, ERewardsReason::APP_FB_LOGIN);
    AnalyticsController::TrackFbFirstLoginSuccess(coins);
}
} // namespace VELKO::Services
