#pragma once

#include "engine/Engine.h"

namespace VELKO
{
/// Passes on the text events of the Animator on its object.
class AnimatorEventReceiver : public Component
{
public:
    void Invoke(const std::string& param) { SendAnimationEvent(param); }
    void SendAnimationEvent(const std::string& param) { onEvent(param); }
    /// Replaces all listeners.
    void OnEvent(std::function<void(const std::string&)> callback);

    Event<const std::string&> onEvent;

    void OnCreate() override;
};
} // namespace VELKO
