#pragma once

#include "engine/Engine.h"

namespace VELKO::Ads
{
class AdsManager
{
public:
    static bool IsShowVideoAd() { return false; }
};
} // namespace VELKO::Ads
