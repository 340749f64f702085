#pragma once

#include "engine/Engine.h"
#include "services/leaderboard/UILeaderboardAchievementPage.h"

namespace VELKO::Services
{
/// The friends' leaderboard. It first invites the player to log in to the social network, and pays once for that.
class UILeaderboardFriendsPage : public UILeaderboardAchievementPage
{
public:
    /// `force` pays although the reward was paid before.
    static void AddFacebookLoginReward(bool force);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void ReloadLeaderboard() override;
    void OnLoginButton();
    void OnFacebookLogin(bool success);

    Ref<CanvasGroup> _leaderboardCanvasGroup;
    Ref<CanvasGroup> _facebookCanvasGroup;
    /// Blocks input while a login runs.
    Ref<CanvasGroup> _blockCanvasGroup;
    Ref<Button> _loginButton;
    /// Shows the coins that the login would pay.
    Ref<GameObject> _reward;
    Ref<Text> _rewardText;
    Tween _blockTween;
};
} // namespace VELKO::Services
