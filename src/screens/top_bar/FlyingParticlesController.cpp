/*
 * Each call starts a flight of its own: after the delay a copy of the bound particles is made,
 * placed at the screen point, aimed at the target, played and destroyed.
 */
#include "screens/top_bar/FlyingParticlesController.h"

#include "foundation/effects/ParticlesTarget.h"

namespace VELKO::Screens
{

REGISTER_COMPONENT(FlyingParticlesController);

void FlyingParticlesController::Bind(Fields& fields)
{
    fields.Required("particlesTarget", _particlesTarget);
}

void FlyingParticlesController::ShowFlyAnimation(Vec2 screenPoint, GameObject* target, int count, float delay)
{
    // Owned by the component, so that a copy is also cleared away when the bar hides in mid-flight.
    if (Owner()->ActiveInHierarchy())
        Tasks::Start(Fly(screenPoint, target, count, delay), this);
}

Task FlyingParticlesController::Fly(Vec2 screenPoint, Ref<GameObject> target, int count, float delay)
{
    constexpr float Afterglow = 2;

    co_await WaitForSeconds(delay);
    const GameObject* source = _particlesTarget->Owner();
    const Ref<ParticlesTarget> copy = Prefab<ParticlesTarget>(source->Source()).Instantiate(source->Parent());
    copy->Owner()->SetActive(true);
    copy->Owner()->SetPosition(Canvas::ScreenToWorld(Owner(), screenPoint));
    // Read after the delay, so the flight aims at where the target is by then.
    copy->SetTarget(target->Position());
    copy->PlayFx(count);

    // Keeps an effect of 1.5 seconds for 3.5, after which the copy may already be gone.
    co_await WaitForSeconds(copy->FxSumDurationDelay() + Afterglow);
    if (copy)
        Destroy(copy->Owner());
}

} // namespace VELKO::Screens
