#pragma once

#include "engine/Engine.h"

namespace VELKO
{
class ParticlesTarget;
}

namespace VELKO::Screens
{

/// Sends particles from a point of the screen to an object; any number of flights at a time.
class FlyingParticlesController : public Component
{
public:
    void ShowFlyAnimation(Vec2 screenPoint, GameObject* target, int count, float delay = 0);

    void Bind(Fields& fields) override;

private:
    Task Fly(Vec2 screenPoint, Ref<GameObject> target, int count, float delay);

    Ref<ParticlesTarget> _particlesTarget;
};

} // namespace VELKO::Screens
