#pragma once

#include "engine/Engine.h"
#include "foundation/singletons/AutoSingleton.h"

namespace VELKO::Modes
{

/// Answers for all events at once.
class SpecialGameModeController : public AutoSingleton<SpecialGameModeController>
{
public:
    static void UpdateLiveTime();
    static bool CanExitFromScene() { return true; }
    static void CheckExitAction(Action callback);
};

} // namespace VELKO::Modes
