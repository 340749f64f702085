#pragma once

#include "engine/core/DateTime.h"

namespace VELKO
{
/// The wall clock: the system's until Set is called, after which it moves only by Advance.
class Clock
{
public:
    static DateTime UtcNow();
    /// Local time, in the zone given by TZ.
    static DateTime Now() { return ToLocal(UtcNow()); }
    static DateTime Today() { return Now().Date(); }
    static DateTime ToLocal(DateTime utc);
    static DateTime ToUtc(DateTime local);

    static void Set(DateTime utc);
    /// Moves a clock that was set; the system's moves by itself.
    static void Advance(double seconds);

    /// ISO 8601 with the zone's offset, such as "2027-01-04T12:00:00.000+03:00".
    static std::string LocalToIso(DateTime local);
    /// Reads an ISO 8601 date or date-time; without a zone it is taken as local time.
    static std::optional<DateTime> ParseIsoAsUtc(std::string_view text);
};
} // namespace VELKO
