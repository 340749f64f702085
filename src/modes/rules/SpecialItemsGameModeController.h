#pragma once

#include "foundation/singletons/SceneSingleton.h"
#include "puzzle/rules/IGameModeController.h"

namespace VELKO::Modes
{
class SpecialItemsGameModeController : public SceneSingleton<SpecialItemsGameModeController>, public Words::IGameModeController
{
};
} // namespace VELKO::Modes
