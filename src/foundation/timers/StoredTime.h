#pragma once

#include "engine/core/DateTime.h"

#include <string_view>

namespace VELKO
{
/// Reads the times that countdowns keep between runs. A clock that was put back leaves such a time further ahead than
/// its wait can reach; it then reads as `now`, so that no wait ever outlasts its own length.
class StoredTime
{
public:
    /// The stored end of a wait that lasts `length`. `what` names the value in the log line.
    static DateTime End(DateTime end, TimeSpan length, DateTime now, std::string_view what);
    /// The end of a wait of `length` that began at the stored `start`: a start after `now` leaves nothing to wait.
    static DateTime EndFrom(DateTime start, TimeSpan length, DateTime now, std::string_view what)
    {
        return End(start + length, length, now, what);
    }
    /// Whether the stored start of a wait that pays at its end lies after `now`. The caller then starts the wait again
    /// from `now`, so that a clock put back neither pays early nor keeps the player waiting longer than its length.
    static bool IsAhead(DateTime start, DateTime now, std::string_view what);
};
} // namespace VELKO
