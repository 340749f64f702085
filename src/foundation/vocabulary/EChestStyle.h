/*
 * Looks of a chest, counted from GOLD at 0; NONE is -1.
 */
#pragma once

#include "engine/core/Enum.h"

namespace VELKO
{
VELKO_ENUM(EChestStyle, int, NONE = -1, GOLD, SILVER, BLUE, GREEN, PINK, BLACK, CASKET_GOLD, GHOST, WINNER, MAGICAL,
           ROCKET);
}
