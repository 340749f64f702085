#pragma once

#include "engine/Engine.h"
#include "foundation/singletons/SceneSingleton.h"
#include "foundation/vocabulary/ESpecialFoodAnimal.h"

namespace VELKO::Modes
{
class SpecialFoodGameModeController : public SceneSingleton<SpecialFoodGameModeController>
{
public:
    ESpecialFoodAnimal Animal() const;
};
} // namespace VELKO::Modes
