/*
 * Puts off parameter changes until an animator is initialized. Each setter wraps its change in an
 * action and starts a task of its own that waits and then runs it.
 */
#include "foundation/effects/AnimatorExt.h"

#include "foundation/tasks/CoroutineExecutor.h"

namespace VELKO
{
namespace
{
void WhenInitialized(Animator* animator, Action change)
{
    // The action holds a bare pointer; the task's Ref tells whether the animator still exists
    // before the action runs.
    CoroutineExecutor::GlobalExecute(AnimatorExt::WaitAnimatorInitialize(animator, std::move(change)));
}
} // namespace

void AnimatorExt::SetTriggerSafe(Animator* animator, AnimatorId trigger)
{
    WhenInitialized(animator, [=] { animator->SetTrigger(trigger); });
}

void AnimatorExt::ResetTriggerSafe(Animator* animator, AnimatorId trigger)
{
    WhenInitialized(animator, [=] { animator->ResetTrigger(trigger); });
}

void AnimatorExt::SetBoolSafe(Animator* animator, AnimatorId parameter, bool value)
{
    WhenInitialized(animator, [=] { animator->SetBool(parameter, value); });
}

void AnimatorExt::SetIntegerSafe(Animator* animator, AnimatorId parameter, int value)
{
    WhenInitialized(animator, [=] { animator->SetInteger(parameter, value); });
}

void AnimatorExt::SetFloatSafe(Animator* animator, AnimatorId parameter, float value)
{
    WhenInitialized(animator, [=] { animator->SetFloat(parameter, value); });
}

// Takes its parameters by value, because the task outlives the call that started it.
Task AnimatorExt::WaitAnimatorInitialize(Ref<Animator> animator, Action onFinished)
{
    constexpr float Patience = 3;
    const double deadline = Time::Now() + Patience;
    // After the deadline the change is made even if the animator is still not initialized.
    co_await WaitUntil([&] { return !animator || animator->IsInitialized() || Time::Now() >= deadline; });
    if (animator)
        Invoke(std::move(onFinished));
}
} // namespace VELKO
