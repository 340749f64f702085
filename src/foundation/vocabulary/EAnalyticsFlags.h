#pragma once

#include "engine/core/Enum.h"

namespace VELKO
{
/// The set of services that an analytics event goes to.
VELKO_ENUM(EAnalyticsFlags, int, NONE = 0, EngineAnalytics = 1, Facebook = 2, AppMetrica = 4, AppsFlyer = 8,
           Firebase = 16, AdJust = 32, Appodeal = 64, ALL = -1);

constexpr EAnalyticsFlags operator|(EAnalyticsFlags a, EAnalyticsFlags b)
{
    return EAnalyticsFlags(ToInt(a) | ToInt(b));
}
constexpr EAnalyticsFlags operator&(EAnalyticsFlags a, EAnalyticsFlags b)
{
    return EAnalyticsFlags(ToInt(a) & ToInt(b));
}
} // namespace VELKO
