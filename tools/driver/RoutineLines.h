#pragma once

#include <string_view>

namespace VELKO
{

/// How the lines start that a healthy game logs as errors, and the look-ups ("text Group/Term", "sprite ui/x") that
/// are allowed to miss. The statistics leave them out. Keep it short: each entry is logged at error level on purpose
/// in ordinary play, and says why beside it.
inline constexpr std::string_view RoutineLines[] = {
    // In a debug build or in developer mode the remote configuration logs the time of its start and of each update
    // at error level.
    "RemoteConfigController -> Initialize -> ",
    "RemoteConfigController -> UpdateValues -> ",
    // A player who has not allowed notifications; scheduling them stops there.
    "NotificationManager -> Initialize",
    // Each time the items rule puts its items on a board, it notes how many.
    "SpecialItemsGameModeController -> GenerateNewItems",
    // The analytics game modes name story locations 1 to 10; the story's last location, 11, goes out without a mode.
    "AnalyticsController -> LocationToString -> Wronh location number 11",
};

} // namespace VELKO
