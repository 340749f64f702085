#pragma once

#include "board/bonuses/TemporaryBonusItems.h"
#include "engine/Engine.h"
#include "foundation/singletons/AutoSingleton.h"

namespace VELKO::Board
{
/// Owns the two timed bonuses for the run, or until the player's data is cleared.
class TemporaryBonusesController : public AutoSingleton<TemporaryBonusesController>
{
public:
    ITemporaryBonusItem* X2Coins() { return &_x2Coins; }
    ITemporaryBonusItem* EasyMode() { return &_bonusFreeHints; }
    /// Null for NONE.
    ITemporaryBonusItem* GetBonus(ETemporaryBonusType type);
    bool AnyBonusActive() const { return _x2Coins.IsEnable() || _bonusFreeHints.IsEnable(); }
    void ActivateX2Coins() { _x2Coins.ForceActivateBonus(); }
    void ActivateEasyMode() { _bonusFreeHints.ForceActivateBonus(); }

    void OnCreate() override;

private:
    void OnGameEventHandler(EGameAction action, const ActionData& data);
    void OnClearData() { Destroy(Owner()); }

    TemporaryBonusX2CoinsItem _x2Coins;
    TemporaryBonusFreeHintsItem _bonusFreeHints;
};
} // namespace VELKO::Board
