#pragma once

#include "engine/core/Enum.h"

namespace VELKO
{
/// Who is fed in a food level.
VELKO_ENUM(ESpecialFoodAnimal, std::uint8_t, NONE, PANDA, GIRAFFE, FISH, ELEPHANT, CAT, MONKEY, LION);
} // namespace VELKO
