#pragma once

#include "engine/core/Enum.h"

namespace VELKO::Words
{
/// The order in which a hint searches the words: level order, shuffled, reversed, or most closed cells first.
VELKO_ENUM(EHintExecuteType, std::uint8_t, NONE, NEXT, RANDOM, LARGEST, UNCOMPLETED);
} // namespace VELKO::Words
