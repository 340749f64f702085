#pragma once

#include "engine/core/Enum.h"

namespace VELKO
{
/// What can lie on a cell of the grid.
VELKO_ENUM(ECellItemId, std::uint8_t, PRESENT_BOX = 1, BUMBLEBEE = 2, FOOD = 21, FOOD_BAD = 22);
} // namespace VELKO
