#pragma once

#include "engine/Engine.h"

namespace VELKO
{
/// Pulls particles to a world point ever harder as they age, as coins fly to their counter.
/// Fields: particleSystem (by default the own object's), minParticles, maxParticles.
class ParticlesTarget : public Component
{
public:
    void SetTarget(Vec2 position) { _targetPosition = position; }
    void PlayFx(int count);
    float FxSumDurationDelay() const;

    void Bind(Fields& fields) override;
    void Update() override;

private:
    Ref<ParticleSystem> _particleSystem;
    Vec2 _targetPosition{0};
    int _minParticles = 0;
    int _maxParticles = 50;
};

/// Flies a copy of a ParticlesTarget from a point of the screen to an object; one flight at a time.
class AnimationUITools
{
public:
    static void ShowFlyAnimation(ParticlesTarget* particlesTarget, Vec2 screenPos, GameObject* parentForMoneyFly,
                                 Camera* camera, int count, float delay);

    static inline bool animationShown = true;

private:
    static Task Fly(Ref<ParticlesTarget> source, Vec2 screenPos, Ref<GameObject> target, Ref<Camera> camera, int count,
                    float delay);

    static inline TaskHandle _flyTask;
};
} // namespace VELKO
