/*
 * Two self-contained effects that show their visual, wait for their end, call back and hide the
 * visual again. One waits for a fixed time, the other for an event from its animator.
 */
#include "board/effects/EffectItems.h"

#include "foundation/tasks/CoroutineExecutor.h"

namespace VELKO::Board
{
REGISTER_COMPONENT(EffectParticlesItem);
REGISTER_COMPONENT(EffectAnimationItem);

void EffectParticlesItem::Play(Action callback)
{
    CoroutineExecutor::LocalExecute(Run(std::move(callback)), this);
}

Task EffectParticlesItem::Run(Action callback)
{
    // The visual is switched on first, because particles do not play on an inactive object.
    _visual->SetActive(true);
    for (ParticleSystem* particles : _particleSystems)
        particles->Play();
    co_await WaitForSeconds(_time);
    Invoke(callback);
    _visual->SetActive(false);
}

void EffectParticlesItem::Bind(Fields& fields)
{
    fields.Required("visual", _visual);
    fields.Optional("time", _time);
    fields.Required("particleSystems", _particleSystems);
}

void EffectAnimationItem::Play(Action callback)
{
    Tasks::Start(Run(std::move(callback)), this);
}

Task EffectAnimationItem::Run(Action callback)
{
    _visual->SetActive(true);
    // The enabled flag doubles as the running signal: it is set here, the end event clears it, and
    // the wait below watches it. Were it still off from before, the wait would end at once.
    _animator->SetEnabled(true);
    co_await WaitUntil([this] { return !_animator->IsEnabled(); });
    Invoke(callback);
    // Only an animator that runs when its object is hidden starts over at the next Play.
    _animator->SetEnabled(true);
    _visual->SetActive(false);
}

void EffectAnimationItem::OnAnimatorEventHandler(const std::string& name)
{
    // Other events of the animation pass without effect; if the end key never comes, Run goes on
    // waiting and its callback does not run.
    if (name == _endKey)
        _animator->SetEnabled(false);
}

void EffectAnimationItem::Bind(Fields& fields)
{
    fields.Required("visual", _visual);
    fields.Required("animator", _animator);
    fields.Optional("endKey", _endKey);
}

void EffectAnimationItem::OnCreate()
{
    _animator->onEvent.Add(this, &EffectAnimationItem::OnAnimatorEventHandler);
}
} // namespace VELKO::Board
