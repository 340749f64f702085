#pragma once

#include "engine/Engine.h"

namespace VELKO::Board
{
/// An effect on one cell. Its animator sends "invoke" to open the letter and "finish" at its end; the end of its
/// particles stands for both. Each callback runs once per Play.
class BaseBoosterCellEffect : public Component
{
public:
    virtual void Play(Action invokeCallback, Action finishCallback);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    /// Also opens the letter if nothing did yet, so that no effect leaves its letter closed.
    void OnParticleCompleteHandler();
    void OnAnimatorEventsHandler(const std::string& name);

    Ref<GameObject> _visual;
    Ref<ParticleSystem> _particleSystem;
    Ref<Animator> _animator;
    Action _invokeCallback;
    Action _finishCallback;
};

/// Strikes after a random delay, so that several cells flash at scattered moments.
class LightningCellEffect : public BaseBoosterCellEffect
{
public:
    void Play(Action invokeCallback, Action finishCallback) override;
    void Bind(Fields& fields) override;

private:
    /// The least and the most seconds.
    Vec2 _startDelay{0};
    TaskHandle _delay;
};

/// Opens the letter at a fixed time into the effect, whatever its animation says.
class PlaneBoosterFlierEffect : public BaseBoosterCellEffect
{
public:
    void Play(Action invokeCallback, Action finishCallback) override;
    void Bind(Fields& fields) override;

private:
    float _invokeDelay = 0;
    TaskHandle _delay;
};
} // namespace VELKO::Board
