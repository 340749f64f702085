#pragma once

#include "foundation/events/GameEventsManager.h"
#include "foundation/singletons/AutoSingleton.h"
#include "levels/model/LevelItem.h"

namespace VELKO::Words
{
/// Hard mode adds a level's hard words to its grid. It comes on for a player who is rich or needs no hints.
class HardGameModeController : public AutoSingleton<HardGameModeController>
{
public:
    /// A developer's switch.
    static inline bool IsForceEnable = false;

    static bool IsEnable();
    static void SetIsEnable(bool isEnable);
    /// Levels rewarded in a row without a hint.
    static int NoHintLevels();
    static void SetNoHintLevels(int levels);
    /// Stores both values as they are now, so that their keys exist.
    static void Load();

    static int game_hard_enable_coins();
    static int game_hard_enable_nohints_levels();
    static int game_hard_disable_coins();

    /// Decides the mode for a level that starts afresh.
    void CheckEnable(const Levels::LevelItem* levelItem);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnGameEventHandler(EGameAction action, const ActionData& data);

    bool _useHint = false;
};
} // namespace VELKO::Words
