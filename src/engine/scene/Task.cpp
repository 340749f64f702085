/*
 * Runs coroutines as tasks that are stepped by frames. Each TaskState keeps a stack of coroutines,
 * the innermost awaited one last, and Resume runs the top one until something sets a wait.
 * Awaitables record that wait through the promise's state pointer, and Step or StepEndOfFrame
 * resumes the tasks that are due. Ended tasks stay in the shared list until StepEndOfFrame erases
 * them.
 */
#include "engine/scene/Task.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace VELKO
{
/// A started task together with the tasks that it is awaiting.
struct Detail::TaskState
{
    enum class Wait
    {
        None,
        LaterFrame,
        EndOfFrame
    };

    TaskState(Task task, const Object* taskOwner) : root(std::move(task)), owner(taskOwner) { Push(root->_handle); }

    bool IsLive() const { return !stopped && !stack.empty() && !owner.IsExpired(); }

    void Push(Task::Handle handle)
    {
        handle.promise().state = this;
        stack.push_back(handle);
    }

    // When A awaits B, A's await pushes B and leaves wait at None, so the loop goes straight on
    // with B. Once B is done it is popped and A continues, all in the same frame.
    void Resume()
    {
        wait = Wait::None;
        isResuming = true;
        while (IsLive() && wait == Wait::None)
        {
            const Task::Handle handle = stack.back();
            handle.resume();
            if (!handle.done())
                continue;
            stack.pop_back();
            // An exception does not travel to the awaiting coroutine: it is logged and ends the
            // whole task, callers included.
            if (const auto exception = handle.promise().exception)
            {
                stopped = true;
                LogExceptions([&] { std::rethrow_exception(exception); });
            }
        }
        isResuming = false;
        if (!IsLive())
            Stop();
    }

    bool IsDue()
    {
        // The frame test keeps even a wait of zero seconds from ending in the frame it began.
        if (wait != Wait::LaterFrame || frame == Time::FrameCount())
            return false;
        // The condition is game code: it may stop this very task, or throw.
        std::optional<bool> met;
        isResuming = true;
        // A null condition counts as met. If the condition throws, met stays empty and the task is
        // stopped.
        LogExceptions([&] { met = !condition || condition(); });
        isResuming = false;
        stopped |= !met;
        return met.value_or(false);
    }

    void Stop()
    {
        stopped = true;
        // A coroutine frame must not be destroyed while it runs or while its condition is being
        // tested, so the frames are then kept, and Resume frees them when it ends.
        if (!isResuming)
            root.reset();
    }

    std::optional<Task> root;
    std::vector<Task::Handle> stack;
    Ref<const Object> owner;
    std::function<bool()> condition;
    std::int64_t frame = 0;
    Wait wait = Wait::None;
    bool isResuming = false;
    bool stopped = false;
};

namespace
{
using Detail::TaskState;

std::vector<std::shared_ptr<TaskState>> tasks;

/// Tasks that the visit starts are left for the next one.
template <class F>
void ForEachLiveTask(F visit)
{
    // A visit may start tasks and so reallocate the list. Indices survive that, and so does the
    // reference, since each state is allocated on its own.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i)
        if (TaskState& task = *tasks[i]; task.IsLive())
            visit(task);
}

void SuspendFor(Task::Handle task, double seconds, double (*now)())
{
    // Sums of frame times fall a hair short of round numbers.
    constexpr double Slack = 1e-5;
    // A wait of 2 seconds begun at 10 ends at the first frame whose time is at least 11.99999.
    Tasks::SuspendUntil(task, [now, end = now() + seconds - Slack] { return now() >= end; });
}
} // namespace

Task::~Task()
{
    if (_handle)
        _handle.destroy();
}

void Task::await_suspend(Handle caller)
{
    caller.promise().state->Push(_handle);
}

bool TaskHandle::IsRunning() const
{
    const auto state = _state.lock();
    return state && state->IsLive();
}

void TaskHandle::Stop()
{
    // The handle is emptied first because Stop may destroy the frame that contains it; the local
    // pointer keeps the state alive meanwhile.
    if (const auto state = std::exchange(_state, {}).lock())
        state->Stop();
}

void TaskHandle::await_suspend(Task::Handle caller) const
{
    // This only watches the other task, which has its own stack and goes on if the caller is
    // stopped.
    Tasks::SuspendUntil(caller, [awaited = *this] { return !awaited.IsRunning(); });
}

TaskHandle Tasks::Start(Task task, const Object* owner)
{
    const auto state = std::make_shared<TaskState>(std::move(task), owner);
    // Listed before it first runs, so that StopAll and LiveCount already see it and tasks it
    // starts come after it.
    tasks.push_back(state);
    state->Resume();
    return TaskHandle(state);
}

void Tasks::StopAll(const Object* owner)
{
    ForEachLiveTask(
        [owner](TaskState& task)
        {
            if (task.owner.Get() == owner)
                task.Stop();
        });
}

int Tasks::LiveCount()
{
    return static_cast<int>(std::ranges::count_if(tasks, [](const auto& task) { return task->IsLive(); }));
}

void Tasks::SuspendUntil(Task::Handle task, std::function<bool()> condition)
{
    // The state is set when a coroutine is pushed, so this may be called only for one that belongs
    // to a started task.
    TaskState& state = *task.promise().state;
    state.wait = TaskState::Wait::LaterFrame;
    state.frame = Time::FrameCount();
    state.condition = std::move(condition);
}

void Tasks::Step()
{
    ForEachLiveTask(
        [](TaskState& task)
        {
            if (task.IsDue())
                task.Resume();
        });
}

void Tasks::StepEndOfFrame()
{
    ForEachLiveTask(
        [](TaskState& task)
        {
            if (task.wait == TaskState::Wait::EndOfFrame)
                task.Resume();
        });
    std::erase_if(tasks, [](const auto& task) { return !task->IsLive(); });
}

void Tasks::Shutdown()
{
    // Destroying the frames runs destructors of game code. Moving the list out first means that
    // those see an empty list and not one being torn down.
    std::exchange(tasks, {});
}

void NextFrame::await_suspend(Task::Handle task) const
{
    Tasks::SuspendUntil(task, nullptr);
}

void EndOfFrame::await_suspend(Task::Handle task) const
{
    // Each task is visited once per pass, so one that awaits this again during StepEndOfFrame
    // waits for the next pass.
    task.promise().state->wait = TaskState::Wait::EndOfFrame;
}

void WaitForSeconds::await_suspend(Task::Handle task) const
{
    SuspendFor(task, seconds, Time::Now);
}

void WaitForSecondsRealtime::await_suspend(Task::Handle task) const
{
    SuspendFor(task, seconds, Time::UnscaledNow);
}
} // namespace VELKO
