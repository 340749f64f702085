/*
 * Maps a count of milliseconds since the start of year 1 to calendar fields and text, and back.
 * The calendar arithmetic is left to std::chrono, and every DateTime built from fields or sums
 * passes through operator+, which keeps it in range. ParseExact checks its result by writing it
 * again with ToString, so the two must agree on PatternFields.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace VELKO
{
namespace
{
namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
constexpr std::int64_t LastMillisecond =
    (chrono::sys_days(chrono::year(10000) / 1 / 1) - FirstDay).count() * TimeSpan::Day - 1;

/// In the order of DateTime's constructor.
constexpr std::array<std::string_view, 7> PatternFields = {"yyyy", "MM", "dd", "HH", "mm", "ss", "fff"};

chrono::year_month_day Civil(std::int64_t milliseconds)
{
    return FirstDay + chrono::days(milliseconds / TimeSpan::Day);
}

// Returns PatternFields.size() when no field starts here, which ParseExact takes for a literal
// character.
std::size_t FieldAtStartOf(std::string_view pattern)
{
    return std::ranges::find_if(PatternFields, [pattern](auto field) { return pattern.starts_with(field); }) -
           PatternFields.begin();
}
} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds)
{
    // Far inside the 64-bit range, so llround gets a value it can represent and adding a DateTime
    // cannot overflow. Infinities end at the limit and NaN counts as zero.
    constexpr double Limit = 1e17;
    return TimeSpan(std::isnan(milliseconds) ? 0 : std::llround(std::clamp(milliseconds, -Limit, Limit)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    // A day past the end of its month rolls over: 30 February 2027 becomes 2 March. ParseExact
    // relies on this to notice such dates.
    const std::int64_t days = (chrono::sys_days(chrono::year(year) / month / day) - FirstDay).count();
    *this = DateTime() + TimeSpan(days * TimeSpan::Day + hour * TimeSpan::Hour + minute * TimeSpan::Minute +
                                  second * TimeSpan::Second + millisecond);
}

DateTime DateTime::MaxValue()
{
    return DateTime() + TimeSpan(LastMillisecond);
}

DateTime DateTime::UnixEpoch()
{
    return {1970, 1, 1};
}

int DateTime::Year() const
{
    return static_cast<int>(Civil(_milliseconds).year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(Civil(_milliseconds).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(Civil(_milliseconds).day()));
}

EDayOfWeek DateTime::DayOfWeek() const
{
    return static_cast<EDayOfWeek>(chrono::weekday(Civil(_milliseconds)).c_encoding());
}

DateTime DateTime::operator+(TimeSpan span) const
{
    DateTime sum;
    // Because sums saturate, adding a span and subtracting it again need not return the same time
    // near either limit.
    sum._milliseconds = std::clamp<std::int64_t>(_milliseconds + span._milliseconds, 0, LastMillisecond);
    return sum;
}

std::string DateTime::ToString(std::string_view pattern) const
{
    const std::array values = {Year(), Month(), Day(), Hour(), Minute(), Second(), Millisecond()};
    // Hour 0 gives 12, hour 12 gives 12 and hour 13 gives 1.
    std::string text = Replace(std::string(pattern), "hh", fmt::format("{:02}", (Hour() + 11) % 12 + 1));
    for (std::size_t i = 0; i < values.size(); ++i)
        text = Replace(text, PatternFields[i], fmt::format("{:0{}}", values[i], PatternFields[i].size()));
    return text;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern)
{
    if (text.size() != pattern.size())
        return std::nullopt;
    // Fields absent from the pattern keep these values, so "HH:mm" yields a time on the first day
    // of year 1.
    std::array values = {1, 1, 1, 0, 0, 0, 0};
    for (std::size_t at = 0; at < pattern.size();)
    {
        const std::size_t field = FieldAtStartOf(pattern.substr(at));
        const bool isField = field < values.size();
        const std::size_t length = isField ? PatternFields[field].size() : 1;
        if (isField)
            values[field] = ParseInt(text.substr(at, length)).value_or(0);
        at += length;
    }
    // Writing it back exposes everything that was out of range or no number.
    const auto parsed = std::make_from_tuple<DateTime>(values);
    // "2027-02-30" is written back as "2027-03-02" and so rejected; literal characters that differ
    // are caught the same way.
    return parsed.ToString(pattern) == text ? std::optional(parsed) : std::nullopt;
}
} // namespace VELKO
