/*
 * Modes of play; None is zero, so Story is 1.
 */
#pragma once

#include "engine/core/Enum.h"

namespace VELKO
{
VELKO_ENUM(EGameMode, int, None, Story, Zoo, Clinic, Paris, Free);
}
