/*
 * Relays an Animator's text events: OnCreate subscribes Invoke, which raises onEvent for the
 * listeners here. Without an Animator on the object, nothing is subscribed.
 */
#include "foundation/effects/AnimatorEventReceiver.h"

namespace VELKO
{
REGISTER_COMPONENT(AnimatorEventReceiver);

void AnimatorEventReceiver::OnEvent(std::function<void(const std::string&)> callback)
{
    onEvent.Clear();
    onEvent.Add(nullptr, std::move(callback));
}

void AnimatorEventReceiver::OnCreate()
{
    if (auto* animator = GetComponent<Animator>())
        animator->onEvent.Add(this, &AnimatorEventReceiver::Invoke);
}
} // namespace VELKO
