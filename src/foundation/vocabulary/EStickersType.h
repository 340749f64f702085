#pragma once

#include "engine/core/Enum.h"

namespace VELKO
{
/// The names are stored, and end the names of the pictures. The coins card is never collected.
VELKO_ENUM(EStickersType, int, none, coins, bee, cat, chef, doc, hippo, mouse, panda, parrot, wizzard);
} // namespace VELKO
