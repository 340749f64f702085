/*
 * Runs a countdown to the expiry of the daily tasks and slides it in and out as the page opens and
 * closes. CheckTimer reads the expiry and starts the countdown, whose end calls CheckTimer again,
 * so a new expiry is picked up without reopening the page. Showing and hiding both go through
 * MoveTimer.
 */
#include "rewards/tasks/DailyTasksPageUI.h"

#include "foundation/timers/BaseUITimerText.h"
#include "rewards/tasks/AchievementsController.h"

namespace VELKO::Rewards
{
REGISTER_COMPONENT(DailyTasksPageUI);

namespace
{
constexpr float SlideTime = 0.5f;
}

void DailyTasksPageUI::SetActive(bool active)
{
    ScrollPaginatorPage::SetActive(active);
    if (active)
        CheckTimer();
    else
        HideTimer(false);
}

void DailyTasksPageUI::OnOpen()
{
    ScrollPaginatorPage::OnOpen();
    // Must precede ShowTimer, which slides in only if the label is active, and CheckTimer can
    // change that.
    CheckTimer();
    ShowTimer(true);
}

void DailyTasksPageUI::OnClose()
{
    ScrollPaginatorPage::OnClose();
    // Read before the stop, so a label that is active slides out and an inactive one jumps.
    HideTimer(_timerText->IsActive());
    _timerText->StopTimer();
}

void DailyTasksPageUI::Bind(Fields& fields)
{
    ScrollPaginatorPage::Bind(fields);
    fields.Required("timerText", _timerText);
    fields.Required("timer", _timerRectTransform);
    fields.Required("timerHidePosition", _timerHidePosition);
    fields.Required("timerShowPosition", _timerShowPosition);
}

void DailyTasksPageUI::OnDisable()
{
    _timerText->StopTimer();
    HideTimer(false);
}

void DailyTasksPageUI::CheckTimer()
{
    const DateTime expiry = AchievementsController::Instance()->DailyTasksExpiry();
    // An expiry equal to the current time already counts as over.
    if (expiry > Clock::Now())
        StartTimer(expiry);
    else
        _timerRectTransform->SetActive(false);
}

void DailyTasksPageUI::StartTimer(DateTime alarmTime)
{
    // Before the start: a label that is switched off does not count.
    if (IsOpen())
        _timerRectTransform->SetActive(true);
    // CheckTimer has several callers, so an earlier countdown may still be running.
    _timerText->StopTimer();
    _timerText->StartTimer(alarmTime, false, [this] { CheckTimer(); });
}

void DailyTasksPageUI::ShowTimer(bool animated)
{
    if (_timerText->IsActive())
        MoveTimer(_timerShowPosition, animated);
    else
        HideTimer(false);
}

void DailyTasksPageUI::MoveTimer(Vec2 position, bool animated)
{
    // An unfinished slide would otherwise go on pulling the timer towards its old target.
    Tweens::Kill(_timerRectTransform);
    if (animated)
        Tweens::AnchorPos(_timerRectTransform, position, SlideTime);
    else
        _timerRectTransform->SetAnchoredPosition(position);
}
} // namespace VELKO::Rewards
