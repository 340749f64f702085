#pragma once

#include "foundation/singletons/SceneSingleton.h"
#include "puzzle/rules/IGameModeController.h"

namespace VELKO::Modes
{
class SpecialScoreGameModeController : public SceneSingleton<SpecialScoreGameModeController>, public Words::IGameModeController
{
};
} // namespace VELKO::Modes
