/*
 * Starts tasks on behalf of one shared executor and carries actions from other threads over to the
 * main one. The starting functions end in Execute, which settles the owner. RunOnMainThread fills
 * a locked backlog, which Update empties once a frame.
 */
#include "foundation/tasks/CoroutineExecutor.h"

#include <atomic>
#include <mutex>

namespace VELKO
{
namespace
{
std::mutex backlogLock;
std::vector<Action> backlog;
std::atomic<bool> queued = false;
} // namespace

TaskHandle CoroutineExecutor::GlobalExecute(Task routine)
{
    return Execute(std::move(routine), nullptr);
}

TaskHandle CoroutineExecutor::LocalExecute(Task routine, const GameObject* target)
{
    return Execute(std::move(routine), target ? target->GetScene() : nullptr);
}

TaskHandle CoroutineExecutor::LocalExecute(Task routine, const Component* target)
{
    return Execute(std::move(routine), target);
}

TaskHandle CoroutineExecutor::Perform(Action action, float delay, const Object* target)
{
    // Wrapping the delay selects the template overload, which is closed to arithmetic types; the
    // bare float would lead back here.
    return Perform(std::move(action), WaitForSeconds(delay), target);
}

void CoroutineExecutor::RunOnMainThread(Action action)
{
    const std::scoped_lock lock(backlogLock);
    backlog.push_back(std::move(action));
    queued = true;
}

void CoroutineExecutor::OnCreate()
{
    AutoSingleton::OnCreate();
    // A duplicate must not be kept across scenes, so the base settles first who holds the slot.
    if (IsInstance())
        SetDontDestroy();
}

void CoroutineExecutor::Update()
{
    // Spares idle frames the lock. An action queued just after this check waits for the next
    // frame.
    if (!queued)
        return;
    {
        const std::scoped_lock lock(backlogLock);
        // Swapping keeps the lock short, and the actions run after its release. One that calls
        // RunOnMainThread therefore does not deadlock, and its action waits for the next Update.
        std::swap(backlog, _actions);
        queued = false;
    }
    for (const Action& action : _actions)
        LogExceptions([&action] { Invoke(action); });
    _actions.clear();
}

TaskHandle CoroutineExecutor::Execute(Task routine, const Object* owner)
{
    const auto executor = Instance();
    return executor ? Tasks::Start(std::move(routine), owner ? owner : executor.Get()) : TaskHandle();
}
} // namespace VELKO
