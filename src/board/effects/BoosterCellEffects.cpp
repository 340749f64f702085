/*
 * Shows an effect on a cell and tells the caller when to open the letter and when the effect is
 * over. The base class keeps both callbacks until an animator event or the end of the particles
 * takes them out; the two derived classes differ in what they delay, the whole effect or only the
 * opening.
 */
#include "board/effects/BoosterCellEffects.h"

#include "foundation/tasks/CoroutineExecutor.h"

namespace VELKO::Board
{
REGISTER_COMPONENT(BaseBoosterCellEffect);
REGISTER_COMPONENT(LightningCellEffect);
REGISTER_COMPONENT(PlaneBoosterFlierEffect);

void BaseBoosterCellEffect::Play(Action invokeCallback, Action finishCallback)
{
    _invokeCallback = std::move(invokeCallback);
    _finishCallback = std::move(finishCallback);
    _visual->SetActive(true);
}

void BaseBoosterCellEffect::OnAnimatorEventsHandler(const std::string& name)
{
    if (name == "invoke")
        Invoke(std::exchange(_invokeCallback, nullptr));
    else if (name == "finish")
        OnParticleCompleteHandler();
}

void BaseBoosterCellEffect::OnParticleCompleteHandler()
{
    // Both callbacks are taken out of their fields before they run, so a second end signal for the
    // same Play finds nothing left. The letter opens before the finish callback, which may hand
    // the effect back to a pool.
    const Action finishCallback = std::exchange(_finishCallback, nullptr);
    _visual->SetActive(false);
    Invoke(std::exchange(_invokeCallback, nullptr));
    Invoke(finishCallback);
}

void BaseBoosterCellEffect::Bind(Fields& fields)
{
    fields.Required("visual", _visual);
    fields.Optional("particleSystem", _particleSystem);
    fields.Optional("animator", _animator);
}

void BaseBoosterCellEffect::OnCreate()
{
    _visual->SetActive(false);
    if (_particleSystem)
        _particleSystem->onStopped.Add(this, &BaseBoosterCellEffect::OnParticleCompleteHandler);
    if (_animator)
        _animator->onEvent.Add(this, &BaseBoosterCellEffect::OnAnimatorEventsHandler);
}

void LightningCellEffect::Play(Action invokeCallback, Action finishCallback)
{
    // A second Play replaces a start that is still waiting. Until the delay is over the visual
    // stays as it was, since the base Play is what shows it.
    _delay.Stop();
    _delay = CoroutineExecutor::Perform([this, invokeCallback, finishCallback]
                                        { BaseBoosterCellEffect::Play(invokeCallback, finishCallback); },
                                        Random::Range(_startDelay.x, _startDelay.y), this);
}

void LightningCellEffect::Bind(Fields& fields)
{
    BaseBoosterCellEffect::Bind(fields);
    fields.Optional("startDelay", _startDelay);
}

void PlaneBoosterFlierEffect::Play(Action invokeCallback, Action finishCallback)
{
    _delay.Stop();
    // The base gets no opening callback, so an "invoke" event or an early end cannot open the
    // letter; only the timer below does.
    BaseBoosterCellEffect::Play(nullptr, std::move(finishCallback));
    _delay = CoroutineExecutor::Perform(std::move(invokeCallback), _invokeDelay, this);
}

void PlaneBoosterFlierEffect::Bind(Fields& fields)
{
    BaseBoosterCellEffect::Bind(fields);
    fields.Optional("invokeDelay", _invokeDelay);
}
} // namespace VELKO::Board
