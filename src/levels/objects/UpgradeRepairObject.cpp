/*
 * Shows an object in a set of tiers and plays one animation on the step to the repair tier. An
 * immediate change goes by the set alone, while an animated one leaves the object active.
 */
#include "levels/objects/UpgradeRepairObject.h"

namespace VELKO::Levels
{
REGISTER_COMPONENT(UpgradeRepairObject);

bool UpgradeRepairObject::IsInactiveUpgradeState(EUpgradeState state) const
{
    // Keeps the object from being hidden before its animation. If it shows at tier 0 and is
    // repaired at tier 1, tier 1 counts as active until SetState has stored it, and as inactive
    // from then on.
    const bool isAboutToBeRepaired = state == _animState && CurrentState() != _animState;
    return !EUpgradeItemFlagExtension::Contains(_onState, state) && !isAboutToBeRepaired;
}

bool UpgradeRepairObject::SetState(EUpgradeState state, bool immediate, Action callback)
{
    if (immediate)
        SetActiveObject(EUpgradeItemFlagExtension::Contains(_onState, state));
    else if (HasAnimation(state))
        PlayAnimation(Animator::StringToHash(_upgradeAnim), std::move(callback));
    SetCurrentState(state);
    return immediate || HasAnimation(state);
}

float UpgradeRepairObject::GetLengthAnimation(EUpgradeState state)
{
    return HasAnimation(state) ? IUpgradeItem::GetLengthAnimation(Animator::StringToHash(_upgradeAnim)) : 0;
}

void UpgradeRepairObject::Bind(Fields& fields)
{
    IUpgradeItem::Bind(fields);
    fields.Required("upgradeAnim", _upgradeAnim);
    fields.Required("onState", _onState);
    fields.Required("animState", _animState);
}
} // namespace VELKO::Levels
