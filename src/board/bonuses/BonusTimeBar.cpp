/*
 * Moves a slider down frame by frame in one coroutine, which a new Start replaces and a pause
 * holds before its next step.
 */
#include "board/bonuses/BonusTimeBar.h"

#include "foundation/tasks/CoroutineExecutor.h"

namespace VELKO::Board
{
void BonusTimeBar::Start(const Component* owner, Slider* bar, const AnimationCurve& curve, float seconds, int total)
{
    Stop();
    if (total > 0)
        _task = CoroutineExecutor::LocalExecute(Drain(bar, curve, seconds, total), owner);
}

Task BonusTimeBar::Drain(Ref<Slider> bar, AnimationCurve curve, float seconds, int total)
{
    while (seconds > 0)
    {
        co_await WaitUntil([this] { return !_isPause; });
        // The curve gets the share of time left: 15 of 30 seconds is 0.5.
        bar->SetValue(curve.Evaluate(seconds / static_cast<float>(total)));
        co_await NextFrame();
        seconds -= Time::DeltaTime();
    }
}
} // namespace VELKO::Board
