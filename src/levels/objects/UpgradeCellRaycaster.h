#pragma once

#include "levels/objects/UpgradeItemCell.h"

namespace VELKO::Levels
{
/// Where a remark's bubble lies; a LEFT one has its tail on the left.
VELKO_ENUM(ERemarkPosition, int, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT);

/// Marks a part of an upgrade object that takes taps, and says where its bubble points.
class UpgradeCellRaycaster : public Component
{
public:
    struct Remark
    {
        Levels::UpgradeItemCell* cell;
        EUpgradeState state;
        /// In the world.
        Vec2 pivot;
        ERemarkPosition position;
    };

    /// The placeholder above this part, which holds the item's tier.
    Levels::UpgradeItemCell* UpgradeItemCell();
    /// Nothing while the object is still broken, or shows nothing at its tier.
    std::optional<Remark> CheckUpgradeNarrative();

    void Enable() { SetStatus(true); }
    void Disable() { SetStatus(false); }
    void SetStatus(bool on);

    void Bind(Fields& fields) override;

private:
    Ref<Levels::UpgradeItemCell> _upgradeItemCell;
    std::vector<Ref<Collider>> _colliders;
    ERemarkPosition _position = ERemarkPosition::TOP_RIGHT;
    Ref<GameObject> _point;
};
} // namespace VELKO::Levels
