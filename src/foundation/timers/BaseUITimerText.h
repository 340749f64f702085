#pragma once

#include "engine/Engine.h"

namespace VELKO
{
VELKO_ENUM(ETimerStyle, int, HH_MM_SS, MM_SS, SS, HH_MM);

/// A label that counts down to an alarm, hides itself then and calls back. Switching it off stops it for good.
/// Field: timerStyle.
class BaseUITimerText : public Component
{
public:
    /// An alarm that has passed already runs the callback at once and raises no onAlarm.
    void StartTimer(DateTime alarmTime, bool useUtcTime, Action callback = nullptr);
    void StopTimer();
    bool IsActive() const { return _timerCoroutine.IsRunning(); }
    const std::string& GetTimeString() const { return _lastTimeString; }

    Event<> onAlarm;

    void Bind(Fields& fields) override;
    void OnDisable() override { StopTimer(); }

protected:
    virtual void SetVisible(bool visible) = 0;
    virtual void SetTimerText(const std::string& text) = 0;
    virtual void ShowRemaining(TimeSpan remaining);

private:
    Task TimerCoroutine(Action callback);
    /// Returns false when the time is up.
    bool Redraw();
    void RaiseAlarm(Action callback);

    ETimerStyle _timerStyle = ETimerStyle::HH_MM_SS;
    TaskHandle _timerCoroutine;
    DateTime _alarmTime;
    DateTime (*_getDateTime)() = Clock::UtcNow;
    TimeSpan _distance;
    std::string _lastTimeString;
};
} // namespace VELKO
