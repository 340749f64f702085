#pragma once

#include "levels/objects/EUpgradeItemFlag.h"
#include "levels/objects/IUpgradeItem.h"
#include "levels/objects/UpgradeInteractiveController.h"

namespace VELKO::Levels
{
/// How a part arrives. In the tiers of a SetInActive row the whole object is hidden.
VELKO_ENUM(EUpgradeObjectAnimType, int, NONE = -1, DeployObject, UpgradeTo1, UpgradeTo2, UpgradeTo3, SetInActive,
           NoAnim);

namespace EUpgradeObjectAnimTypeExtension
{
/// The id of the animator's state; -1 for a kind without one.
int GetAnimationName(EUpgradeObjectAnimType type);
} // namespace EUpgradeObjectAnimTypeExtension

/// One row of a cell's table: <Part object flag animType interactive/>.
struct UpgradeObjectWithFlag
{
    bool ContainsFlag(EUpgradeState state) const { return EUpgradeItemFlagExtension::Contains(Flag, state); }
    bool ActiveInHierarchy() const { return Object && Object->ActiveInHierarchy(); }
    void Bind(Fields& fields);

    Ref<GameObject> Object;
    EUpgradeItemFlag Flag = EUpgradeItemFlag::Zero;
    EUpgradeObjectAnimType AnimType = EUpgradeObjectAnimType::NoAnim;
    Ref<UpgradeInteractiveController> Interactive;
};

/// An upgrade object whose parts a table switches by tier. A placeholder's own table only says in which tiers there is
/// something to show; the parts are in the table of its visuals.
class UpgradeItemCell : public IUpgradeItem
{
public:
    /// The cell that owns the visible parts, which this loads when needed.
    UpgradeItemCell* RuntimeItem();
    const std::vector<UpgradeObjectWithFlag>& UpgradesWithFlags();
    bool ContainsActiveItemsForState(EUpgradeState state) const;
    void PlayInteractive(bool interactive);

    void SetCurrentState(EUpgradeState state) override;
    bool IsInactiveUpgradeState(EUpgradeState state) const override;
    bool SetState(EUpgradeState state, bool immediate, Action callback = nullptr) override;
    bool HasAnimation(EUpgradeState state) override;
    float GetLengthAnimation(EUpgradeState state) override;

    void Bind(Fields& fields) override;
    void OnEnable() override;

private:
    bool ShowState(EUpgradeState state);
    bool AnimateState(EUpgradeState state, Action callback);
    /// The first part that this tier has and the current one lacks.
    const UpgradeObjectWithFlag* GetUpgradeObject(EUpgradeState state);
    void EnableInteractiveAnimators(EUpgradeState state);
    void DisableInteractiveAnimators();

    std::vector<UpgradeObjectWithFlag> _upgradesWithFlags;
    Ref<UpgradeItemCell> _runtimeItem;
};
} // namespace VELKO::Levels
