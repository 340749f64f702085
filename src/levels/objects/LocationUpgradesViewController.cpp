/*
 * Compares each upgrade object of a location with an upgrade table and either sets it at once or
 * queues the change. Queued changes run in ApplyCellsStates, so the caller decides when they
 * become visible. Enabling the component drops whatever is still queued.
 */
#include "levels/objects/LocationUpgradesViewController.h"

#include "foundation/tasks/CoroutineExecutor.h"
#include "levels/upgrades/LocationUpgradesItems.h"

namespace VELKO::Levels
{
REGISTER_COMPONENT(LocationUpgradesViewController);

namespace
{
bool MeetsConditions(const IUpgradeItem& cell, const LocationUpgradesItems& upgrades)
{
    // The tier must match exactly: an item that has moved past the named tier no longer satisfies
    // the dependency. One match among several is enough.
    const auto holds = [&](const UpgradeItemValue& value)
    { return upgrades.GetStateForItem(value.Id) == value.UpgradeState; };
    return cell.DependsOnItems().empty() || std::ranges::any_of(cell.DependsOnItems(), holds);
}
} // namespace

bool LocationUpgradesViewController::SetState(const LocationUpgradesItems* upgrades, bool initial, Action callback)
{
    if (!HasUpgrades() || !upgrades)
        return false;

    float animationLength = 0;
    bool changed = false;
    for (const Ref<IUpgradeItem>& cell : _upgradeItemCells)
    {
        const EUpgradeState state = upgrades->GetStateForItem(cell->UpgradeId());
        if (cell->IsInactiveUpgradeState(state) || !MeetsConditions(*cell, *upgrades))
        {
            // Hiding adds neither to the animation length nor to the result, so a call that only
            // hides objects returns false.
            if (initial)
                cell->SetActiveObject(false);
            else
                _changeCellsQueue.push_back([cell] { cell->SetActiveObject(false); });
        }
        else if (initial)
        {
            cell->SetState(state, true);
            changed = true;
        }
        else if (state != cell->CurrentState())
        {
            _changeCellsQueue.push_back([cell, state] { cell->SetState(state, false); });
            // Read now, while the cell still has its old tier, because the cell finds its
            // animation by comparing the two. Animations run side by side: lengths of 0.8 and 1.2
            // give 1.2.
            animationLength = std::max(animationLength, cell->GetLengthAnimation(state));
            changed = true;
        }
    }
    // Scheduled even when nothing changed, then with a length of 0.
    if (callback)
        CoroutineExecutor::Perform(std::move(callback), animationLength, this);
    return changed;
}

void LocationUpgradesViewController::ApplyCellsStates()
{
    // The queue is emptied before the changes run, so a change that queues another can't disturb
    // this loop.
    for (const Action& change : std::exchange(_changeCellsQueue, {}))
        change();
}

void LocationUpgradesViewController::Bind(Fields& fields)
{
    fields.Optional("locationIndex", _locationIndex);
    fields.Optional("upgradeItemCells", _upgradeItemCells);
}
} // namespace VELKO::Levels
