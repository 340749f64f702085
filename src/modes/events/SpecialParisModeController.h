#pragma once

#include "engine/Engine.h"

namespace VELKO::Modes
{
class SpecialParisModeController
{
public:
    static bool IsAvailable();
};
} // namespace VELKO::Modes
