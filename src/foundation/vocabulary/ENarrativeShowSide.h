#pragma once

#include "engine/core/Enum.h"

namespace VELKO
{
/// Where the speaker of a dialogue enters from.
VELKO_ENUM(ENarrativeShowSide, std::uint8_t, FROM_LEFT, FROM_RIGHT, FROM_CENTER);
} // namespace VELKO
