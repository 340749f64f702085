#pragma once

#include <string_view>

namespace VELKO
{

/// How the lines start that a healthy game logs as errors, and the look-ups ("text Group/Term", "sprite ui/x") that
/// are allowed to miss. The statistics leave them out.
inline constexpr std::string_view RoutineLines[] = {
    "RemoteConfigController -> Initialize -> ",
    "RemoteConfigController -> UpdateValues -> ",
    "NotificationManager -> Initialize",
    "SpecialItemsGameModeController -> GenerateNewItems",
    "AnalyticsController -> LocationToString -> Wronh location number 11",
};

} // namespace VELKO
