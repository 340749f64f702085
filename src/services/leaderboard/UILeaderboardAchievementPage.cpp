/*
 * Slides the countdown panel of a leaderboard page between a shown and a hidden position. Opening
 * the page, or setting a reset time while it is open, moves the panel in if the base page has
 * marked the countdown as active, and out otherwise. Closing slides it out, and hiding the page
 * puts it away at once.
 */
#include "services/leaderboard/UILeaderboardAchievementPage.h"

#include "foundation/timers/BaseUITimerText.h"

namespace VELKO::Services
{
REGISTER_COMPONENT(UILeaderboardAchievementPage);

namespace
{
constexpr float SlideSeconds = 0.5f;
}

void UILeaderboardAchievementPage::Bind(Fields& fields)
{
    UILeaderboardPage::Bind(fields);
    fields.Optional("timerPanel", _timerRectTransform);
    fields.Optional("timerHidePosition", _timerHidePosition);
    fields.Optional("timerShowPosition", _timerShowPosition);
}

void UILeaderboardAchievementPage::SetVisible(bool visible)
{
    UILeaderboardPage::SetVisible(visible);
    if (!visible && !_timerActive)
        HideTimer(false);
}

void UILeaderboardAchievementPage::OnOpen()
{
    UILeaderboardPage::OnOpen();
    ShowTimer(true);
}

void UILeaderboardAchievementPage::OnClose()
{
    UILeaderboardPage::OnClose();
    HideTimer(true);
}

void UILeaderboardAchievementPage::SetResetTime(std::optional<DateTime> resetTime)
{
    // The base works out _timerActive, so it has to run before ShowTimer reads it.
    UILeaderboardPage::SetResetTime(resetTime);
    if (IsOpen())
        ShowTimer(true);
}

void UILeaderboardAchievementPage::Hide()
{
    UILeaderboardPage::Hide();
    HideTimer(false);
}

void UILeaderboardAchievementPage::ShowTimer(bool animated)
{
    if (_timerActive)
        MoveTimer(_timerShowPosition, animated);
    else
        HideTimer(animated);
}

void UILeaderboardAchievementPage::HideTimer(bool animated)
{
    MoveTimer(_timerHidePosition, animated && _timerText);
}

void UILeaderboardAchievementPage::MoveTimer(Vec2 position, bool animated)
{
    if (!_timerRectTransform)
        return;
    // Ends a slide that is still under way, which would otherwise keep pulling the panel towards
    // its old target.
    _timerTween.Kill();
    if (animated)
        _timerTween = Tweens::AnchorPos(_timerRectTransform, position, SlideSeconds);
    else
        _timerRectTransform->SetAnchoredPosition(position);
}
} // namespace VELKO::Services
