/*
 * Drives the animator of one part, which may be absent: enabling then does nothing and Play
 * returns false.
 */
#include "levels/objects/UpgradeInteractiveController.h"

namespace VELKO::Levels
{
REGISTER_COMPONENT(UpgradeInteractiveController);

bool UpgradeInteractiveController::Play(bool forward)
{
    if (!_animator || !_playOnClick)
        return false;
    // The animator may have been switched off by Disable.
    Enable();
    // The direction is set before the trigger, so that it is in place when the animation starts.
    _animator->SetBool(_interactiveKey, forward);
    _animator->SetTrigger(_playKey);
    return true;
}

void UpgradeInteractiveController::SetAnimatorEnabled(bool enabled)
{
    if (_animator)
        _animator->SetEnabled(enabled);
}

void UpgradeInteractiveController::Bind(Fields& fields)
{
    if (!fields.Optional("animator", _animator))
        _animator = Owner()->GetComponentInChildren<Animator>(true);
    fields.Optional("playOnClick", _playOnClick);
    fields.Optional("playKey", _playKey);
    fields.Optional("interactiveKey", _interactiveKey);
}
} // namespace VELKO::Levels
