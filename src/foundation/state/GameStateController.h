#pragma once

#include "foundation/events/ActionData.h"
#include "foundation/state/StateParams.h"

namespace VELKO
{
VELKO_ENUM(EGameState, int, None, Menu, Location, Game, Popup, Narrative, Letter_Select);

/// Knows where the player is, from the actions with which screens announce themselves.
/// Every scene unload resets all flags.
class GameStateController : public Object
{
public:
    static inline bool EnableLogs = false;

    /// Never null.
    static GameStateController* Instance();
    static bool HasInstance();
    static EGameState CurrentState() { return Instance()->GetCurrentState(); }

    void Initialize();
    EGameState GetCurrentState() const;

    BoolParam InLocation;
    BoolParam InMenu;
    BoolParam InGame;
    BoolParam InGamePlay;
    BoolParam InNarrative;
    BoolParam InDiary;
    BoolParam IsLetterSelect;
    IntParam InPopups;
    IntParam InIapPopups;

private:
    GameStateController();
    std::array<IStateParam*, 9> Parameters();
    void OnGameAction(EGameAction action, const ActionData& data);
    void ResetParameters();
};
} // namespace VELKO
