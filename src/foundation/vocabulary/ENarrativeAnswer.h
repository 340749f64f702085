/*
 * Answers in a dialogue; a zero value means NO, not "unanswered".
 */
#pragma once

#include "engine/core/Enum.h"

namespace VELKO
{
VELKO_ENUM(ENarrativeAnswer, int, NO, YES, LATER);
} // namespace VELKO
