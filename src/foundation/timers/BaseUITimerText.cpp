/*
 * Drives a countdown from the clock. StartTimer fixes the clock and the alarm time, Redraw works
 * out what is left, and TimerCoroutine repeats it every quarter of a second until RaiseAlarm ends
 * the run. What is left is computed afresh at each step, so late frames add up to no error.
 */
#include "foundation/timers/BaseUITimerText.h"

#include "foundation/tasks/CoroutineExecutor.h"

namespace VELKO
{
namespace
{
constexpr float RedrawPeriod = 0.25f;

/// The first field is never wrapped: hours count past 24.
std::string FormatTime(TimeSpan time, ETimerStyle style)
{
    // Whole units only, rounded down: 25 h 5 min 9 s reads 25:05:09, as MM_SS 1505:09 and as HH_MM
    // 25:05. During the last second the label shows zeros although the alarm is still to come.
    const auto total = [time](std::int64_t unit) { return time.TotalMilliseconds() / unit; };
    switch (style)
    {
    case ETimerStyle::MM_SS: return fmt::format("{:02}:{:02}", total(TimeSpan::Minute), time.Seconds());
    case ETimerStyle::SS: return fmt::format("{:02}", total(TimeSpan::Second));
    case ETimerStyle::HH_MM: return fmt::format("{:02}:{:02}", total(TimeSpan::Hour), time.Minutes());
    default: return fmt::format("{:02}:{:02}:{:02}", total(TimeSpan::Hour), time.Minutes(), time.Seconds());
    }
}
} // namespace

void BaseUITimerText::StartTimer(DateTime alarmTime, bool useUtcTime, Action callback)
{
    _lastTimeString.clear();
    _getDateTime = useUtcTime ? Clock::UtcNow : Clock::Now;
    // An alarm at exactly the current time passes this check. Redraw then finds nothing left, and
    // RaiseAlarm raises onAlarm as well as running the callback.
    if (alarmTime < _getDateTime())
    {
        StopTimer();
        Invoke(std::move(callback));
        return;
    }

    _alarmTime = alarmTime;
    // Zero never equals a remaining time that is still to be shown, so the first Redraw is sure to
    // write the text, even if the last run stopped at the same distance.
    _distance = {};
    _timerCoroutine.Stop();
    SetVisible(true);
    // The first step is taken outside the task: its alarm may start the next timer, whose handle must stay.
    if (Redraw())
        _timerCoroutine = CoroutineExecutor::LocalExecute(TimerCoroutine(std::move(callback)), this);
    else
        RaiseAlarm(std::move(callback));
}

// Ends the countdown without running the callback or raising onAlarm.
void BaseUITimerText::StopTimer()
{
    _timerCoroutine.Stop();
    SetVisible(false);
    _lastTimeString.clear();
}

void BaseUITimerText::Bind(Fields& fields)
{
    fields.Optional("timerStyle", _timerStyle);
}

void BaseUITimerText::ShowRemaining(TimeSpan remaining)
{
    _lastTimeString = FormatTime(remaining, _timerStyle);
    SetTimerText(_lastTimeString);
}

Task BaseUITimerText::TimerCoroutine(Action callback)
{
    do
        co_await WaitForSeconds(RedrawPeriod);
    while (Redraw());
    RaiseAlarm(std::move(callback));
}

bool BaseUITimerText::Redraw()
{
    const TimeSpan remaining = _alarmTime - _getDateTime();
    if (remaining <= TimeSpan())
        return false;
    // The text is written only if the distance has changed since the last step.
    if (std::exchange(_distance, remaining) != remaining)
        ShowRemaining(remaining);
    return true;
}

void BaseUITimerText::RaiseAlarm(Action callback)
{
    SetVisible(false);
    // The handle is dropped before the callback runs. A callback that calls StartTimer would
    // otherwise stop the very task that is running it.
    _timerCoroutine = {};
    Invoke(std::move(callback));
    onAlarm();
}
} // namespace VELKO
