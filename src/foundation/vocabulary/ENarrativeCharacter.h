#pragma once

#include "engine/core/Enum.h"

namespace VELKO
{
/// Who speaks in a dialogue.
VELKO_ENUM(ENarrativeCharacter, std::uint8_t, None, Anna, Mars, Tom, Jane, Andres = 6, Jim, Batty, Chef, Gilroy, Sofia,
           Josephine);
} // namespace VELKO
