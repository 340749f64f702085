/*
 * Couples a public side, through which other code plays the button's animations and its tutorial
 * finger, with private handlers driven by game events. The flags and the score below carry state
 * from one event to the next.
 */
#pragma once

#include "engine/Engine.h"
#include "foundation/events/ActionData.h"
#include "foundation/vocabulary/EGameAction.h"

namespace VELKO
{
class UITutorialFingerController;
}

namespace VELKO::Screens
{

/// The achievements button with its count of waiting rewards, and the leaderboard total at a level's end.
class TopBarAchievementButtonUI : public Component
{
public:
    GameObject* AchievementsTargetTransform() const { return _achievementsTargetTransform; }
    void PlayAchievementComplete();
    void PlayLeaderboardAddScore();
    void CheckHasReward();
    void ShowTutorialFinger();
    void HideTutorialFinger();

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnGameEventHandler(EGameAction action, const ActionData& data);
    void OnLevelStart();
    void ShowLeaderboardScore();
    void ShowNotification();
    void HideNotification();
    void OnOpenAchievementsButtonClick();

    Ref<Button> _achievementsButton;
    Ref<GameObject> _rectTransform;
    Vec2 _hidePosition{0};
    // Seconds before the slide-in.
    float _delay = 1;
    Ref<GameObject> _achievementsTargetTransform;
    Ref<Animator> _animator;
    Ref<CanvasGroup> _notificationCanvasGroup;
    Ref<Text> _notificationValueText;
    Ref<CanvasGroup> _leaderboardScoreCanvasGroup;
    Ref<Text> _leaderboardFullScoreText;
    Ref<Text> _leaderboardAddScoreText;
    Ref<UITutorialFingerController> _tutorialFinger;

    // Shared by the badge's growing and shrinking, so starting one can stop the other.
    Tween _notificationTween;
    // While set, CheckHasReward and the Play methods do nothing.
    bool _hidden = true;
    /// Points gathered since the level started.
    int _leaderboardScore = 0;
    // While set, a click opens the global leaderboard page.
    bool _isShowTutorialFinger = false;
};

} // namespace VELKO::Screens
