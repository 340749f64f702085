#pragma once

#include "foundation/singletons/SceneSingleton.h"
#include "foundation/vocabulary/ESpecialFoodAnimal.h"
#include "puzzle/rules/IGameModeController.h"

namespace VELKO::Modes
{
class SpecialFoodGameModeController : public SceneSingleton<SpecialFoodGameModeController>, public Words::IGameModeController
{
public:
    ESpecialFoodAnimal Animal() const;
    std::string GetFailedDescriptionText() const;
};
} // namespace VELKO::Modes
