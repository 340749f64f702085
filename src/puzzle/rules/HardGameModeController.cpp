/*
 * Switches hard mode on and off from the player's coins and the run of levels finished without a
 * hint. Mode and run length live in the global player preferences, the thresholds come from the
 * remote configuration, and _useHint remembers a hint in the current level. Game events keep the
 * run up to date; CheckEnable turns it into a decision.
 */
#include "puzzle/rules/HardGameModeController.h"

#include "app/player/PlayerDataManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"

namespace VELKO::Words
{
using namespace App;

REGISTER_COMPONENT(HardGameModeController);

namespace
{
bool IsStoredAsEnabled()
{
    return PlayerPrefsManager::GetBool(EPlayerPrefsKey::game_hard_mode_enable, false, EPrefsScope::Global);
}

/// A threshold of 0 or less is switched off.
bool Reaches(int value, int threshold)
{
    return threshold > 0 && value >= threshold;
}
} // namespace

bool HardGameModeController::IsEnable()
{
    return IsForceEnable || IsStoredAsEnabled();
}

void HardGameModeController::SetIsEnable(bool isEnable)
{
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::game_hard_mode_enable, isEnable, EPrefsScope::Global);
}

int HardGameModeController::NoHintLevels()
{
    return PlayerPrefsManager::GetInt(EPlayerPrefsKey::game_hard_mode_nohint_levels, 0, EPrefsScope::Global);
}

void HardGameModeController::SetNoHintLevels(int levels)
{
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::game_hard_mode_nohint_levels, levels, EPrefsScope::Global);
}

void HardGameModeController::Load()
{
    // Reads the stored flag and not IsEnable, which would save a forced mode for good.
    SetIsEnable(IsStoredAsEnabled());
    SetNoHintLevels(NoHintLevels());
}

int HardGameModeController::game_hard_enable_coins()
{
    return RemoteConfigValues::game_hard_enable_coins();
}

int HardGameModeController::game_hard_enable_nohints_levels()
{
    return RemoteConfigValues::game_hard_enable_nohints_levels();
}

int HardGameModeController::game_hard_disable_coins()
{
    return RemoteConfigValues::game_hard_disable_coins();
}

void HardGameModeController::CheckEnable(const Levels::LevelItem*)
{
    if (IsForceEnable)
        return;
    const int coins = ApplicationController::PlayerDataManager()->CoinsCount();
    // The two coin limits leave a gap in which the mode stays as it is. With limits of, say, 500
    // to enable and 100 to disable, 500 coins switch it on, 300 leave it on and 100 switch it off.
    if (IsEnable())
    {
        if (coins <= game_hard_disable_coins())
            SetIsEnable(false);
    }
    else if (Reaches(coins, game_hard_enable_coins()) || Reaches(NoHintLevels(), game_hard_enable_nohints_levels()))
        SetIsEnable(true);
}

void HardGameModeController::OnCreate()
{
    AutoSingleton::OnCreate();
    // A duplicate that is not the singleton's instance must not listen too, or a rewarded level
    // would be counted twice.
    if (!IsInstance())
        return;
    Load();
    GameEventsManager::onHappenedSceneAction.Add(this, &HardGameModeController::OnGameEventHandler);
}

// A run set to -1 rises to 0 when that level is later rewarded without another hint.
void HardGameModeController::OnDestroy()
{
    // Leaving a hinted level must not let it count as hint-free when it is finished later.
    if (_useHint)
        SetNoHintLevels(-1);
    AutoSingleton::OnDestroy();
}

void HardGameModeController::OnGameEventHandler(EGameAction action, const ActionData&)
{
    if (action == EGameAction::LevelStart)
        _useHint = false;
    else if (action == EGameAction::Hint)
        _useHint = true;
    else if (action == EGameAction::LevelRewarded)
    {
        // Reading the flag also clears it, so OnDestroy after the reward does not replace the 0
        // with -1. A run of 4 becomes 5 without a hint and 0 with one.
        if (std::exchange(_useHint, false))
            SetNoHintLevels(0);
        else
            PlayerPrefsManager::IncInt(EPlayerPrefsKey::game_hard_mode_nohint_levels, 1, EPrefsScope::Global);
    }
}
} // namespace VELKO::Words
