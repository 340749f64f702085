#include "foundation/timers/StoredTime.h"

#include "engine/core/Log.h"

namespace VELKO
{
DateTime StoredTime::End(DateTime end, TimeSpan length, DateTime now, std::string_view what)
{
    if (end - now <= std::max(length, TimeSpan()))
        return end;
    Log::Warning("StoredTime -> End -> {} = '{}' lies more than {:.0f} s after now '{}', so it reads as now", what, end,
                 length.TotalSeconds(), now);
    return now;
}

bool StoredTime::IsAhead(DateTime start, DateTime now, std::string_view what)
{
    if (start <= now)
        return false;
    Log::Warning("StoredTime -> IsAhead -> {} = '{}' lies after now '{}', so its wait starts again from now", what,
                 start, now);
    return true;
}
} // namespace VELKO
