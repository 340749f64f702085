#pragma once

#include "engine/Engine.h"

namespace VELKO::Ads
{
/// Which ad networks the test adapter leaves switched on.
VELKO_ENUM(EAdsGroup, int, NONE, ALL, GROUP_1, GROUP_2, GROUP_3, GROUP_4, GROUP_5, GROUP_6, GROUP_7, GROUP_8);
} // namespace VELKO::Ads
