/*
 * Relays the end of a particle system: OnCreate subscribes to its onStopped and raises
 * onStoppedEvent in turn. Without a particle system on the object, nothing is subscribed.
 */
#include "foundation/effects/ParticleSystemEventReceiver.h"

namespace VELKO
{
REGISTER_COMPONENT(ParticleSystemEventReceiver);

void ParticleSystemEventReceiver::OnStoppedEvent(Action callback)
{
    onStoppedEvent.Clear();
    onStoppedEvent.Add(nullptr, std::move(callback));
}

void ParticleSystemEventReceiver::OnCreate()
{
    if (auto* particles = GetComponent<ParticleSystem>())
        particles->onStopped.Add(this, [this] { onStoppedEvent(); });
}
} // namespace VELKO
