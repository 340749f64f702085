/*
 * Checks stored times against the present clock; a plausible one passes unchanged, and one too far
 * ahead is logged and corrected.
 */
#include "foundation/timers/StoredTime.h"

#include "engine/core/Log.h"

namespace VELKO
{
DateTime StoredTime::End(DateTime end, DateTime latest, std::string_view what,
                         const std::function<void(DateTime)>& store)
{
    if (end <= latest)
        return end;
    Log::Warning("StoredTime -> End -> {} = '{}' lies after the latest it can be, '{}', so it reads as that", what, end,
                 latest);
    // Say a wait lasts 4 hours and it is 10:00, so `latest` is 14:00. A stored end of 20:00
    // becomes 14:00. Were it not stored, a read at 11:00 would yield 15:00, and the end would keep
    // sliding.
    store(latest);
    return latest;
}

DateTime StoredTime::EndFrom(DateTime start, TimeSpan length, DateTime now, std::string_view what)
{
    if (start <= now)
        return start + length;
    Log::Warning("StoredTime -> EndFrom -> {} = '{}' lies after now '{}', so its wait is over", what, start, now);
    return now;
}

bool StoredTime::IsAhead(DateTime start, DateTime now, std::string_view what)
{
    // A start equal to `now` is not ahead.
    if (start <= now)
        return false;
    Log::Warning("StoredTime -> IsAhead -> {} = '{}' lies after now '{}', so its wait starts again from now", what,
                 start, now);
    return true;
}
} // namespace VELKO
