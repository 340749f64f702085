/*
 * Switches the parts of an upgrade object by tier, at once through ShowState or with an animation
 * through AnimateState. SetState stores the new tier only after either has run, since the animated
 * path picks its row by comparing the new tier with the old. The parts are read from the table of
 * the runtime cell, which for a placeholder is the cell in its visuals, and the placeholder passes
 * its tier on to that cell.
 */
#include "levels/objects/UpgradeItemCell.h"

#include "services/analytics/AnalyticsController.h"

namespace VELKO::Levels
{
REGISTER_COMPONENT(UpgradeItemCell);

using enum EUpgradeObjectAnimType;
using EUpgradeObjectAnimTypeExtension::GetAnimationName;

int EUpgradeObjectAnimTypeExtension::GetAnimationName(EUpgradeObjectAnimType type)
{
    static const std::map<EUpgradeObjectAnimType, int> ids = {
        {DeployObject, Animator::StringToHash("DeployObject")},
        {UpgradeTo1, Animator::StringToHash("UpgradeObject1")},
        {UpgradeTo2, Animator::StringToHash("UpgradeObject2")},
        {UpgradeTo3, Animator::StringToHash("UpgradeObject3")},
    };
    const auto id = ids.find(type);
    return id != ids.end() ? id->second : -1;
}

void UpgradeObjectWithFlag::Bind(Fields& fields)
{
    fields.Optional("object", Object);
    fields.Required("flag", Flag);
    fields.Optional("animType", AnimType);
    fields.Optional("interactive", Interactive);
}

UpgradeItemCell* UpgradeItemCell::RuntimeItem()
{
    // A real cell is its own runtime item. A placeholder keeps the cell it finds, and looks again
    // on the next call if there was none.
    if (!_runtimeItem)
        _runtimeItem = IsReal() ? this : PartOf<UpgradeItemCell>(Visuals());
    return _runtimeItem;
}

const std::vector<UpgradeObjectWithFlag>& UpgradeItemCell::UpgradesWithFlags()
{
    // Static, so that the returned reference stays valid when there is no runtime cell.
    static const std::vector<UpgradeObjectWithFlag> none;
    return RuntimeItem() ? _runtimeItem->_upgradesWithFlags : none;
}

bool UpgradeItemCell::ContainsActiveItemsForState(EUpgradeState state) const
{
    // Reads this cell's own table, not that of the visuals, so the question can be answered
    // without loading them.
    return std::ranges::any_of(_upgradesWithFlags, [state](const auto& row)
                               { return row.ContainsFlag(state) && row.AnimType != SetInActive; });
}

bool UpgradeItemCell::IsInactiveUpgradeState(EUpgradeState state) const
{
    return std::ranges::any_of(_upgradesWithFlags, [state](const auto& row)
                               { return row.ContainsFlag(state) && row.AnimType == SetInActive; });
}

void UpgradeItemCell::SetCurrentState(EUpgradeState state)
{
    IUpgradeItem::SetCurrentState(state);
    // The field is read instead of calling RuntimeItem, so that passing on a tier doesn't itself
    // load the visuals.
    if (!IsReal() && _runtimeItem)
        _runtimeItem->SetCurrentState(state);
}

bool UpgradeItemCell::SetState(EUpgradeState state, bool immediate, Action callback)
{
    Log::Info("UpgradeItemCell -> SetState -> name = '{}' upgradeState = '{}' immediate = '{}'", Owner()->Name(), state,
              immediate);
    const bool result = immediate ? ShowState(state) : AnimateState(state, std::move(callback));
    SetCurrentState(state);
    return result;
}

bool UpgradeItemCell::ShowState(EUpgradeState state)
{
    DisableAnimator();
    // Without visuals, a tier that no row of the cell's own table covers leaves nothing to switch.
    if (!HasVisuals() && !ContainsActiveItemsForState(state) && !IsInactiveUpgradeState(state))
        return false;

    const auto& rows = UpgradesWithFlags();
    for (const auto& row : rows)
    {
        // An object may stand in several rows, so all of them are asked. With one row for tier 1
        // and another for tier 2, going by each row alone would show the object at tier 1 and then
        // hide it again.
        const auto showsPart = [&](const auto& other)
        { return other.Object == row.Object && other.ContainsFlag(state); };
        if (row.Object)
            row.Object->SetActive(std::ranges::any_of(rows, showsPart));
    }
    EnableInteractiveAnimators(state);
    return true;
}

bool UpgradeItemCell::AnimateState(EUpgradeState state, Action callback)
{
    const bool isShown = !IsInactiveUpgradeState(state);
    // The object has to be active before its parts can appear or animate. A tier that hides it
    // ends here, without a row.
    SetActiveObject(isShown);
    const UpgradeObjectWithFlag* row = isShown ? GetUpgradeObject(state) : nullptr;
    if (!row)
        return false;

    if (row->AnimType == NoAnim)
    {
        if (row->Object)
            row->Object->SetActive(true);
        EnableInteractiveAnimators(state);
        return true;
    }
    // The parts' own animators stay off while the object's animation plays; those of the new tier
    // come back on when it ends.
    DisableInteractiveAnimators();
    const auto onAnimated = [this, state, callback]
    {
        EnableInteractiveAnimators(state);
        Invoke(callback);
    };
    PlayAnimation(GetAnimationName(row->AnimType), onAnimated);
    return true;
}

const UpgradeObjectWithFlag* UpgradeItemCell::GetUpgradeObject(EUpgradeState state)
{
    // Depends on the current tier still being the old one. From tier 1 to tier 2, a row for both
    // is skipped and a row for tier 2 alone is taken. Asking for the current tier finds nothing.
    for (const auto& row : UpgradesWithFlags())
        if (row.ContainsFlag(state) && !row.ContainsFlag(CurrentState()))
            return &row;
    return nullptr;
}

bool UpgradeItemCell::HasAnimation(EUpgradeState state)
{
    const UpgradeObjectWithFlag* row = GetUpgradeObject(state);
    return row && row->AnimType != SetInActive && row->AnimType != NoAnim;
}

float UpgradeItemCell::GetLengthAnimation(EUpgradeState state)
{
    // HasAnimation has already found the row, so the second lookup can't be null here.
    return HasAnimation(state) ? IUpgradeItem::GetLengthAnimation(GetAnimationName(GetUpgradeObject(state)->AnimType))
                               : 0;
}

void UpgradeItemCell::EnableInteractiveAnimators(EUpgradeState state)
{
    for (const auto& row : UpgradesWithFlags())
        if (row.Interactive && row.ContainsFlag(state))
            row.Interactive->Enable();
}

void UpgradeItemCell::DisableInteractiveAnimators()
{
    for (const auto& row : UpgradesWithFlags())
        if (row.Interactive)
            row.Interactive->Disable();
}

void UpgradeItemCell::PlayInteractive(bool interactive)
{
    bool played = false;
    // Every visible part plays: `|=` calls Play even after an earlier part has answered, where
    // `||` would stop at the first.
    for (const auto& row : UpgradesWithFlags())
        if (row.ActiveInHierarchy() && row.Interactive)
            played |= row.Interactive->Play(interactive);
    // Counted once for each opening, however many parts played, and not on closing.
    if (interactive && played)
        Services::AnalyticsController::TrackInteractiveUsed(UpgradeId());
}

void UpgradeItemCell::Bind(Fields& fields)
{
    IUpgradeItem::Bind(fields);
    fields.Records("Part", _upgradesWithFlags);
}

void UpgradeItemCell::OnEnable()
{
    IUpgradeItem::OnEnable();
    // A placeholder is left out, since going through its rows would ask for its visuals.
    if (IsReal())
        EnableInteractiveAnimators(CurrentState());
}
} // namespace VELKO::Levels
