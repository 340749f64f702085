#pragma once

#include "engine/Engine.h"

namespace VELKO
{
/// Parameter changes that wait until the animator is initialized.
struct AnimatorExt
{
    static void SetTriggerSafe(Animator* animator, AnimatorId trigger);
    static void ResetTriggerSafe(Animator* animator, AnimatorId trigger);
    static void SetBoolSafe(Animator* animator, AnimatorId parameter, bool value);
    static void SetIntegerSafe(Animator* animator, AnimatorId parameter, int value);
    static void SetFloatSafe(Animator* animator, AnimatorId parameter, float value);
    /// Gives up waiting after three seconds. `onFinished` runs unless the animator is gone by then.
    static Task WaitAnimatorInitialize(Ref<Animator> animator, Action onFinished);
};
} // namespace VELKO
