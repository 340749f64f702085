/*
 * Finds the placeholder cell above a tappable part and builds a remark from that cell's current
 * tier.
 */
#include "levels/objects/UpgradeCellRaycaster.h"

namespace VELKO::Levels
{
REGISTER_COMPONENT(UpgradeCellRaycaster);

Levels::UpgradeItemCell* UpgradeCellRaycaster::UpgradeItemCell()
{
    // Starts at the part's own object and passes over real cells, stopping at the nearest
    // placeholder. A found cell is kept; a failed search is repeated on the next call.
    for (const GameObject* object = Owner(); object && !_upgradeItemCell; object = object->Parent())
        if (auto* cell = object->GetComponent<Levels::UpgradeItemCell>(); cell && !cell->IsReal())
            _upgradeItemCell = cell;
    return _upgradeItemCell;
}

std::optional<UpgradeCellRaycaster::Remark> UpgradeCellRaycaster::CheckUpgradeNarrative()
{
    auto* cell = UpgradeItemCell();
    // This asks the placeholder's own table, which lists the tiers with something to show.
    if (!cell || cell->CurrentState() == EUpgradeState::Empty ||
        !cell->ContainsActiveItemsForState(cell->CurrentState()))
        return std::nullopt;
    return Remark{cell, cell->CurrentState(), _point->Position(), _position};
}

void UpgradeCellRaycaster::SetStatus(bool on)
{
    for (const auto& collider : _colliders)
        collider->SetEnabled(on);
}

void UpgradeCellRaycaster::Bind(Fields& fields)
{
    fields.Required("colliders", _colliders);
    fields.Optional("position", _position);
    fields.Required("point", _point);
}
} // namespace VELKO::Levels
