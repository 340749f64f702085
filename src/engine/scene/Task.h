#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

namespace VELKO
{
namespace Detail
{
struct TaskState;
}

/// A routine that is stepped by frames. It does nothing until it is started (Component::StartTask, Tasks::Start) or
/// awaited by another task, and then runs to its first wait at once:
///
///     Task Door::Close(float delay)
///     {
///         co_await WaitForSeconds(delay);
///         co_await WaitUntil([this] { return IsClear(); });
///         co_await Swing();
///     }
///
/// Take parameters by value, and never make a capturing lambda a coroutine: the routine outlives both.
class [[nodiscard]] Task
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type
    {
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        Detail::TaskState* state = nullptr;
        std::exception_ptr exception;
    };

    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task();

    bool await_ready() const { return false; }
    void await_suspend(Handle caller);
    void await_resume() {}

private:
    friend struct Detail::TaskState;
    explicit Task(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Points at a started task. Every call is safe on an empty handle, on a finished task and from inside the task.
class TaskHandle
{
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<Detail::TaskState> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// A task stopped from inside itself runs on to its next wait and ends there.
    void Stop();

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Task::Handle caller) const;
    void await_resume() const {}

private:
    std::weak_ptr<Detail::TaskState> _state;
};

/// Starts and steps tasks. Waiting tasks go on after the frame's updates, in the order in which they were started.
class Tasks
{
public:
    /// The task stops when its owner dies: an object, a component, a scene, or null for the whole run.
    static TaskHandle Start(Task task, const Object* owner = nullptr);
    static void StopAll(const Object* owner);
    static int LiveCount();

    /// For awaitables: holds the task until a later frame in which `condition` is true.
    static void SuspendUntil(Task::Handle task, std::function<bool()> condition);

    /// For the frame loop.
    static void Step();
    static void StepEndOfFrame();
    static void Shutdown();
};

struct NextFrame : std::suspend_always
{
    void await_suspend(Task::Handle task) const;
};

/// Goes on after the late updates and the layout of this frame.
struct EndOfFrame : std::suspend_always
{
    void await_suspend(Task::Handle task) const;
};

/// Waits in scaled time, and always at least until the next frame.
struct WaitForSeconds : std::suspend_always
{
    explicit WaitForSeconds(double length) : seconds(length) {}
    void await_suspend(Task::Handle task) const;
    double seconds;
};

struct WaitForSecondsRealtime : std::suspend_always
{
    explicit WaitForSecondsRealtime(double length) : seconds(length) {}
    void await_suspend(Task::Handle task) const;
    double seconds;
};

/// Tests the condition at once and then every frame.
template <class Condition>
struct WaitUntil
{
    // g++ 12 destroys a lambda inside co_await twice.
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "Capture by reference: the task's variables outlive the wait");

    explicit WaitUntil(Condition test) : condition(test) {}
    bool await_ready() { return static_cast<bool>(condition()); }
    void await_suspend(Task::Handle task)
    {
        Tasks::SuspendUntil(task, [this] { return await_ready(); });
    }
    void await_resume() const {}
    Condition condition;
};
} // namespace VELKO
