#pragma once

#include "engine/Engine.h"
#include "foundation/vocabulary/EAdsPlacement.h"

namespace VELKO::Board
{
/// Shows a rewarded video and pays the coins when it was watched to its end.
void ShowVideoForCoins(EAdsPlacement placement, int coins);
} // namespace VELKO::Board
