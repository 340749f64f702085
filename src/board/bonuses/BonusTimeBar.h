#pragma once

#include "engine/Engine.h"

namespace VELKO::Board
{
/// Drains a bar smoothly between a bonus's once-a-second reports.
class BonusTimeBar
{
public:
    void Start(const Component* owner, Slider* bar, const AnimationCurve& curve, float seconds, int total);
    void Stop() { _task.Stop(); }
    bool IsRunning() const { return _task.IsRunning(); }
    void SetPaused(bool paused) { _isPause = paused; }

private:
    Task Drain(Ref<Slider> bar, AnimationCurve curve, float seconds, int total);

    TaskHandle _task;
    bool _isPause = false;
};
} // namespace VELKO::Board
