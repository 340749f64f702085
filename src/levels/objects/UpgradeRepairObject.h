#pragma once

#include "levels/objects/EUpgradeItemFlag.h"
#include "levels/objects/IUpgradeItem.h"

namespace VELKO::Levels
{
/// An upgrade object that shows in the tiers `onState`, and plays `upgradeAnim` when the tier `animState` is bought.
class UpgradeRepairObject : public IUpgradeItem
{
public:
    bool IsInactiveUpgradeState(EUpgradeState state) const override;
    bool SetState(EUpgradeState state, bool immediate, Action callback = nullptr) override;
    bool HasAnimation(EUpgradeState state) override { return state == _animState; }
    float GetLengthAnimation(EUpgradeState state) override;

    void Bind(Fields& fields) override;

private:
    std::string _upgradeAnim;
    EUpgradeItemFlag _onState = EUpgradeItemFlag::Zero;
    EUpgradeState _animState = EUpgradeState::None;
};
} // namespace VELKO::Levels
