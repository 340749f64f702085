#pragma once

#include "foundation/singletons/SceneSingleton.h"
#include "puzzle/rules/IGameModeController.h"

namespace VELKO::Modes
{
class SpecialTimerGameModeController : public SceneSingleton<SpecialTimerGameModeController>, public Words::IGameModeController
{
};
} // namespace VELKO::Modes
