#pragma once

#include "engine/Engine.h"

namespace VELKO
{
/// Tells when the particle system on its object has stopped.
class ParticleSystemEventReceiver : public Component
{
public:
    /// Replaces all listeners.
    void OnStoppedEvent(Action callback);

    Event<> onStoppedEvent;

    void OnCreate() override;
};
} // namespace VELKO
