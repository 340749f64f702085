/*
 * Keeps both bonuses alive across scenes and finds them by type. Their state lives only in this
 * object, so destroying it on ClearData drops them too.
 */
#include "board/bonuses/TemporaryBonusesController.h"

namespace VELKO::Board
{
ITemporaryBonusItem* TemporaryBonusesController::GetBonus(ETemporaryBonusType type)
{
    if (type == ETemporaryBonusType::X2_COINS)
        return X2Coins();
    return type == ETemporaryBonusType::EASY_MODE ? EasyMode() : nullptr;
}

void TemporaryBonusesController::OnCreate()
{
    AutoSingleton::OnCreate();
    // Any other copy leaves before it subscribes to game events.
    if (!IsInstance())
        return;
    SetDontDestroy();
    GameEventsManager::onHappenedGlobalAction.Add(this, &TemporaryBonusesController::OnGameEventHandler);
}

void TemporaryBonusesController::OnGameEventHandler(EGameAction action, const ActionData&)
{
    if (action == EGameAction::ClearData)
        OnClearData();
}
} // namespace VELKO::Board
