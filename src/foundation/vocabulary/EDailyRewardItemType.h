#pragma once

#include "engine/core/Enum.h"

namespace VELKO
{
/// The kinds of prize on the lucky wheel.
VELKO_ENUM(EDailyRewardItemType, int, None, Gold, Energy, Respin, Letter, Word, Chest, CasperHint, SpecialLive);
} // namespace VELKO
