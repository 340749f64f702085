#pragma once

#include "engine/Engine.h"
#include "foundation/vocabulary/EAnalyticsFlags.h"

namespace VELKO::Services
{
class AnalyticsController
{
public:
    static void TrackSessionStart(EAnalyticsFlags) {}
};
} // namespace VELKO::Services
