#pragma once

#include "engine/Engine.h"

namespace VELKO::Board
{
class IEffectItem : public Component
{
public:
    virtual void Play(Action callback) = 0;
};

/// Starts its particles and reports back after a fixed time.
class EffectParticlesItem : public IEffectItem
{
public:
    void Play(Action callback) override;
    void Bind(Fields& fields) override;

private:
    Task Run(Action callback);

    Ref<GameObject> _visual;
    float _time = 1;
    std::vector<Ref<ParticleSystem>> _particleSystems;
};

/// Runs its animator, which is part of the visual, until that sends the end event.
class EffectAnimationItem : public Component
{
public:
    void Play(Action callback);
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    Task Run(Action callback);
    void OnAnimatorEventHandler(const std::string& name);

    Ref<GameObject> _visual;
    Ref<Animator> _animator;
    std::string _endKey = "end";
};
} // namespace VELKO::Board
