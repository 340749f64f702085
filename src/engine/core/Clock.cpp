/*
 * Supplies the current UTC time from the system or from a time set by hand, and converts between
 * UTC, local time and ISO text. Both directions of conversion take the zone's offset from
 * ZoneOffset, and the ISO functions build on them. The set time and the seconds added to it are
 * shared by all callers without a lock.
 */
#include "engine/core/Clock.h"

#include "engine/core/Strings.h"

#include <chrono>
#include <ctime>

namespace VELKO
{
namespace
{
constexpr std::string_view IsoDate = "yyyy-MM-dd";
constexpr std::string_view IsoDateTime = "yyyy-MM-ddTHH:mm:ss";

std::optional<DateTime> setTime;
/// Kept apart from the set time, so that steps of a sixtieth of a second lose nothing to rounding.
double secondsSinceSet = 0;

TimeSpan ZoneOffset(DateTime utc)
{
    const auto seconds = static_cast<std::time_t>((utc - DateTime::UnixEpoch()).TotalSeconds());
    std::tm parts{};
    return localtime_r(&seconds, &parts) ? TimeSpan::FromMinutes(static_cast<int>(parts.tm_gmtoff / 60)) : TimeSpan();
}
} // namespace

DateTime Clock::UtcNow()
{
    if (setTime)
        return setTime->AddSeconds(secondsSinceSet);
    return DateTime::UnixEpoch().AddSeconds(
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());
}

DateTime Clock::ToLocal(DateTime utc)
{
    return utc == DateTime::MinValue() ? utc : utc + ZoneOffset(utc);
}

DateTime Clock::ToUtc(DateTime local)
{
    // The offset belongs to a UTC instant that is not known yet, so the local time first stands in
    // for it and a second lookup corrects the guess. Where +01:00 becomes +02:00 at 01:00 UTC,
    // local 01:30 first yields 23:30 UTC, where +01:00 holds, and so ends at 00:30 UTC.
    return local == DateTime::MinValue() ? local : local - ZoneOffset(local - ZoneOffset(local));
}

void Clock::Set(DateTime utc)
{
    setTime = utc;
    // Otherwise earlier advances would be added to the new time.
    secondsSinceSet = 0;
}

void Clock::Advance(double seconds)
{
    secondsSinceSet += seconds;
}

std::string Clock::LocalToIso(DateTime local)
{
    const TimeSpan offset = local - ToUtc(local);
    // Hours and Minutes both carry the sign, -3 and -30 for -03:30, so it is written once and
    // stripped from the parts.
    return fmt::format("{}{}{:02}:{:02}", local.ToString("yyyy-MM-ddTHH:mm:ss.fff"), offset < TimeSpan() ? '-' : '+',
                       std::abs(offset.Hours()), std::abs(offset.Minutes()));
}

std::optional<DateTime> Clock::ParseIsoAsUtc(std::string_view text)
{
    const std::string_view pattern = text.size() == IsoDate.size() ? IsoDate : IsoDateTime;
    // Text shorter than the pattern fails here, which keeps the remove_prefix below within bounds.
    auto time = DateTime::ParseExact(text.substr(0, pattern.size()), pattern);
    if (!time)
        return std::nullopt;
    text.remove_prefix(pattern.size());

    if (text.starts_with('.'))
    {
        const std::string_view fraction = text.substr(0, text.find_first_not_of("0123456789", 1));
        time = time->AddSeconds(ParseDouble(fraction).value_or(0));
        text.remove_prefix(fraction.size());
    }
    if (text.empty())
        return ToUtc(*time);
    if (text == "Z")
        return time;
    const auto offset = DateTime::ParseExact(text.substr(1), "HH:mm");
    if (!offset || (text[0] != '+' && text[0] != '-'))
        return std::nullopt;
    // A positive offset means local time is ahead of UTC: 12:00+03:00 becomes 09:00.
    return text[0] == '+' ? *time - offset->TimeOfDay() : *time + offset->TimeOfDay();
}
} // namespace VELKO
