/*
 * Plays particle bursts that are drawn to a point, and flies temporary copies of such an effect
 * from the screen to an object. A flight waits, makes a copy, gives it its place and target, plays
 * it and plans its removal. Update then bends the particles' paths frame by frame.
 */
#include "foundation/effects/ParticlesTarget.h"

#include "foundation/tasks/CoroutineExecutor.h"

namespace VELKO
{
REGISTER_COMPONENT(ParticlesTarget);

void ParticlesTarget::PlayFx(int count)
{
    if (!_particleSystem)
        return;
    // The count becomes the emission rate, within the bounds: with the defaults, 500 plays as 50.
    _particleSystem->SetRate(static_cast<float>(Clamp(count, _minParticles, _maxParticles)));
    _particleSystem->Clear();
    _particleSystem->Play();
}

float ParticlesTarget::FxSumDurationDelay() const
{
    return _particleSystem ? _particleSystem->Duration() + _particleSystem->StartDelay() : 0;
}

void ParticlesTarget::Bind(Fields& fields)
{
    // The own system is the default, so it is set before the field is read.
    _particleSystem = GetComponent<ParticleSystem>();
    fields.Optional("particleSystem", _particleSystem);
    fields.Optional("minParticles", _minParticles);
    fields.Optional("maxParticles", _maxParticles);
}

void ParticlesTarget::Update()
{
    constexpr std::size_t MaxSteered = 200;
    constexpr float FreeAge = 0.3f;
    constexpr float PullPower = 6;
    if (!_particleSystem)
        return;

    // Particle positions are local to their system, so the world target is converted first.
    const Vec2 target = _particleSystem->Owner()->InverseTransformPoint(_targetPosition);
    const auto particles = _particleSystem->Particles();
    for (auto& particle : particles.first(std::min(particles.size(), MaxSteered)))
        if (const float age = InverseLerp(0, particle.lifetime, particle.age); age > FreeAge)
            particle.position = Lerp(particle.position, target, std::pow(age, PullPower));
}

void AnimationUITools::ShowFlyAnimation(ParticlesTarget* particlesTarget, Vec2 screenPos, GameObject* parentForMoneyFly,
                                        Camera* camera, int count, float delay)
{
    animationShown = false;
    // Ends only the waiting task; a copy already in flight is still removed by its own timer.
    _flyTask.Stop();
    _flyTask = CoroutineExecutor::LocalExecute(Fly(particlesTarget, screenPos, parentForMoneyFly, camera, count, delay),
                                               particlesTarget);
}

Task AnimationUITools::Fly(Ref<ParticlesTarget> source, Vec2 screenPos, Ref<GameObject> target, Ref<Camera> camera,
                           int count, float delay)
{
    constexpr float ShownAfter = 0.5f;
    constexpr float Afterglow = 1.5f;
    co_await WaitForSeconds(delay);

    const Ref<ParticlesTarget> copy =
        Prefab<ParticlesTarget>(source->Owner()->Source()).Instantiate(source->Owner()->Parent());
    copy->Owner()->SetActive(true);
    copy->Owner()->SetPosition(camera->ScreenToWorld(screenPos));
    copy->SetTarget(target->Position());
    copy->PlayFx(count);
    // Apart from this task, which the next flight may stop.
    CoroutineExecutor::Perform([copy] { Destroy(copy->Owner()); }, ShownAfter + copy->FxSumDurationDelay() + Afterglow,
                               copy);

    co_await WaitForSeconds(ShownAfter);
    animationShown = true;
}
} // namespace VELKO
