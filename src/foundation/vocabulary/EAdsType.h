/*
 * Ad formats with fixed numbers; they are not separate bit flags.
 */
#pragma once

#include "engine/core/Enum.h"

namespace VELKO
{
VELKO_ENUM(EAdsType, int, INTERSTITIAL = 3, BANNER = 8, REWARDED_VIDEO = 128);
}
