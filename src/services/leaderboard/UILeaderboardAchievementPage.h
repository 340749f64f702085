/*
 * Extends the leaderboard page with a countdown panel that moves between two bound positions. The
 * overrides let the base act first and then move the panel where needed, and the slides share one
 * tween, so a new move replaces the last.
 */
#pragma once

#include "engine/Engine.h"
#include "services/leaderboard/UILeaderboardPage.h"

namespace VELKO::Services
{
/// A leaderboard page whose countdown slides in while the page is open.
class UILeaderboardAchievementPage : public UILeaderboardPage
{
public:
    void SetVisible(bool visible) override;
    void OnOpen() override;
    void OnClose() override;
    void SetResetTime(std::optional<DateTime> resetTime) override;
    void Bind(Fields& fields) override;

protected:
    void Hide() override;

private:
    void ShowTimer(bool animated);
    void HideTimer(bool animated);
    void MoveTimer(Vec2 position, bool animated);

    Ref<GameObject> _timerRectTransform;
    Vec2 _timerHidePosition{0};
    Vec2 _timerShowPosition{0};
    Tween _timerTween;
};
} // namespace VELKO::Services
