/*
 * The states of a screen; NONE is the value before set-up.
 */
#pragma once

#include "engine/core/Enum.h"

namespace VELKO::Screens
{
VELKO_ENUM(EScreenState, std::uint8_t, NONE, CLOSE, CLOSING, OPEN, OPENING);
}
