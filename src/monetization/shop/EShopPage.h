/*
 * Gives the shop's pages fixed numbers; 1 is not used.
 */
#pragma once

#include "engine/core/Enum.h"

namespace VELKO::Shop
{
VELKO_ENUM(EShopPage, std::uint8_t, Default = 0, Boosters = 2, Chests = 3, SpecialLives = 4);
}
