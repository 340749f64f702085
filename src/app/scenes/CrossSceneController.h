#pragma once

#include "engine/Engine.h"

namespace VELKO::App
{

/// Carries wishes from the code that asks for a scene to the code that runs in it.
struct CrossSceneController
{
    /// The location is shown before the level.
    static inline bool ShowImmediateLocation = false;
    /// The location is shown first in place of the level's popup, so the level greets the player who comes down to it.
    static inline bool StartLevelOnComingDown = false;
    /// The new scene has to take the fade cover away.
    static inline bool ManualFadeout = false;
    /// The level is being played again after a loss.
    static inline bool IsRestart = false;
};

} // namespace VELKO::App
