/*
 * Counts letters into an animated bubble: the first one wakes the animator, and the one that
 * reaches the maximum sets off the explosion. SetMaxValue comes first and also empties the bubble;
 * after a burst ResetState makes it ready again.
 */
#include "board/extra_words/ExplosionExtraWordsUI.h"

namespace VELKO::Board
{
REGISTER_COMPONENT(ExplosionExtraWordsUI);

void ExplosionExtraWordsUI::SetMaxValue(int value)
{
    _maxValue = value;
    ResetState();
}

bool ExplosionExtraWordsUI::Increment(bool trash)
{
    // Only the first letter decides whether the bubble counts as trash; the argument is ignored
    // for later ones.
    if (_currentValue == 0)
    {
        _animator->SetEnabled(true);
        _animator->SetTrigger(_animatorTriggerStart);
        _animator->SetBool(_animatorBoolTrash, trash);
    }
    // With a maximum of 3, the first two letters return false and the third bursts the bubble.
    if (++_currentValue < _maxValue)
        return false;
    _animator->SetTrigger(_animatorTriggerExplosion);
    return true;
}

void ExplosionExtraWordsUI::ResetState()
{
    _mainImage->SetAlpha(1);
    _glowImage->SetAlpha(0);
    _currentValue = 0;
    _animator->SetEnabled(false);
    // A trigger that was set but not yet used would otherwise fire as soon as the animator is
    // enabled again.
    _animator->ResetTrigger(_animatorTriggerStart);
    _animator->ResetTrigger(_animatorTriggerExplosion);
    _particlesRoot->SetActive(false);
}

void ExplosionExtraWordsUI::Bind(Fields& fields)
{
    fields.Required("mainImage", _mainImage);
    fields.Required("glowImage", _glowImage);
    fields.Required("particlesRoot", _particlesRoot);
    fields.Required("animator", _animator);
    fields.Optional("animatorTriggerStart", _animatorTriggerStart);
    fields.Optional("animatorTriggerExplosion", _animatorTriggerExplosion);
    fields.Optional("animatorBoolTrash", _animatorBoolTrash);
}
} // namespace VELKO::Board
