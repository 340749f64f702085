#pragma once

#include "engine/Engine.h"

namespace VELKO::Levels
{
class LevelItem;
class LocationItem;
} // namespace VELKO::Levels

namespace VELKO::Modes
{
/// What the rest of the game asks about the three events as a whole.
class SpecialGameModeController
{
public:
    static void UpdateLiveTime();
    /// False while an event level is being played: leaving it costs a life, so ask CheckExitAction first.
    static bool CanExitFromScene();
    static bool CanExitFromScene(const Levels::LevelItem* levelItem);
    /// Calls back when the player confirms that they want to leave.
    static void CheckExitAction(Action callback);
    static void CheckStartSpecialMode(const Levels::LocationItem* locationItem, bool showNarratives, bool canAsk);
    static bool HasActiveAnySpecialMode();
};
} // namespace VELKO::Modes
