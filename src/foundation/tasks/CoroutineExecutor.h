#pragma once

#include "foundation/singletons/AutoSingleton.h"

namespace VELKO
{
/// Runs tasks and delayed calls that must go on while the component that started them is switched off.
class CoroutineExecutor : public AutoSingleton<CoroutineExecutor>
{
public:
    /// The task lasts until it ends or is stopped, across scene loads.
    static TaskHandle GlobalExecute(Task routine);
    /// The task also stops when the scene that holds `target` unloads.
    static TaskHandle LocalExecute(Task routine, const GameObject* target);
    /// For a task that uses `target` itself: it stops as soon as the component is gone.
    static TaskHandle LocalExecute(Task routine, const Component* target);
    static void Stop(TaskHandle& handle) { handle.Stop(); }

    /// Runs the action after `delay` seconds of game time, at the earliest in the next frame, unless `target` is gone.
    static TaskHandle Perform(Action action, float delay, const Object* target = nullptr);
    /// The same after any awaitable, such as EndOfFrame().
    template <class Waiter>
    requires(!std::is_arithmetic_v<Waiter>) static TaskHandle
        Perform(Action action, Waiter waiter, const Object* target = nullptr)
    {
        return Execute(WaitAndRun(std::move(action), std::move(waiter)), target);
    }

    /// May be called from any thread.
    static void RunOnMainThread(Action action);

    void OnCreate() override;
    void Update() override;

private:
    /// Without an owner the task belongs to the executor.
    static TaskHandle Execute(Task routine, const Object* owner);

    template <class Waiter>
    static Task WaitAndRun(Action action, Waiter waiter)
    {
        // NOLINTNEXTLINE(bugprone-use-after-move): the check takes the frame's own copy of the action for a use.
        co_await waiter;
        Invoke(std::move(action));
    }

    std::vector<Action> _actions;
};
} // namespace VELKO
