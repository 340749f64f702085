#pragma once

#include "engine/core/DateTime.h"

#include <functional>
#include <string_view>

namespace VELKO
{
/// Reads the times that countdowns keep between runs. A clock that was put back leaves such a time further ahead than
/// its wait can reach; it is then brought back within that reach, so that no wait ever outlasts its own length.
class StoredTime
{
public:
    /// The stored end of a wait, which lies at most at `latest`, the furthest ahead that such an end can be from now.
    /// One beyond it reads as `latest` and is stored so through `store`: the wait runs its whole length from now and
    /// then ends, so that it neither pays early nor takes away what the player has. `what` names it in the log line.
    static DateTime End(DateTime end, DateTime latest, std::string_view what,
                        const std::function<void(DateTime)>& store);
    /// The end of a wait of `length` that began at the stored `start`, for a wait that pays nothing at its end: a start
    /// after `now` leaves nothing to wait.
    static DateTime EndFrom(DateTime start, TimeSpan length, DateTime now, std::string_view what);
    /// Whether the stored start of a wait that pays at its end lies after `now`. The caller then starts the wait again
    /// from `now`, so that a clock put back neither pays early nor keeps the player waiting longer than its length.
    static bool IsAhead(DateTime start, DateTime now, std::string_view what);
};
} // namespace VELKO
