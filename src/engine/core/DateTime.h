/*
 * Represents lengths of time and points in time as whole 64-bit milliseconds, so that comparing
 * and subtracting are plain integer operations. Fractional input enters through
 * TimeSpan::FromMilliseconds, which rounds and limits it. A DateTime moves only by adding a
 * TimeSpan, and its clock fields are read from the TimeSpan that has passed since midnight.
 */
#pragma once

#include "engine/core/Enum.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace VELKO
{
/// A signed length of time in milliseconds. Making one from an absurd number saturates instead of overflowing.
class TimeSpan
{
public:
    static constexpr std::int64_t Second = 1000, Minute = 60 * Second, Hour = 60 * Minute, Day = 24 * Hour;

    constexpr TimeSpan() = default;
    static TimeSpan FromMilliseconds(double milliseconds);
    // The product is a double, so a huge argument cannot overflow before FromMilliseconds limits
    // it.
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * Second); }
    static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * Minute); }
    static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * Hour); }
    static TimeSpan FromDays(double days) { return FromMilliseconds(days * Day); }

    std::int64_t TotalMilliseconds() const { return _milliseconds; }
    // The Total methods express the whole span in one unit, with a fraction: 90 minutes are 1.5
    // TotalHours.
    double TotalSeconds() const { return static_cast<double>(_milliseconds) / Second; }
    double TotalMinutes() const { return static_cast<double>(_milliseconds) / Minute; }
    double TotalHours() const { return static_cast<double>(_milliseconds) / Hour; }
    double TotalDays() const { return static_cast<double>(_milliseconds) / Day; }

    // These split the span into parts, cut towards zero and each with the span's sign: 90 minutes
    // are 1 hour and 30 minutes, -90 minutes are -1 and -30.
    int Days() const { return static_cast<int>(_milliseconds / Day); }
    int Hours() const { return static_cast<int>(_milliseconds % Day / Hour); }
    int Minutes() const { return static_cast<int>(_milliseconds % Hour / Minute); }
    int Seconds() const { return static_cast<int>(_milliseconds % Minute / Second); }
    int Milliseconds() const { return static_cast<int>(_milliseconds % Second); }

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(_milliseconds + other._milliseconds); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(_milliseconds - other._milliseconds); }
    TimeSpan operator-() const { return TimeSpan(-_milliseconds); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    friend class DateTime;
    // Private and explicit, so other code has to name a unit through one of the From functions.
    explicit TimeSpan(std::int64_t milliseconds) : _milliseconds(milliseconds) {}

    std::int64_t _milliseconds = 0;
};

// Sunday must stay 0 and the order unchanged, because DayOfWeek casts chrono's weekday encoding
// straight to this type.
VELKO_ENUM(EDayOfWeek, int, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// A Gregorian date and time without a zone, from year 1 (the default) to year 9999. Sums stop at these limits.
class DateTime
{
public:
    constexpr DateTime() = default;
    // ParseExact passes its fields by position, so the order of these parameters must match
    // PatternFields.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime UnixEpoch();

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    EDayOfWeek DayOfWeek() const;
    /// Midnight of the same day.
    DateTime Date() const { return *this - TimeOfDay(); }
    // Not negative, since a DateTime never lies before its zero point; the clock fields above
    // depend on that.
    TimeSpan TimeOfDay() const { return TimeSpan(_milliseconds % TimeSpan::Day); }

    // Each call rounds to a whole millisecond. Sixty steps of 1/60 second add 17 ms each, 1020 ms
    // in all, so small steps are better summed as a double first.
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// The pattern's fields are yyyy, MM, dd, HH, hh (1 to 12), mm, ss and fff; other characters stand for themselves.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

    DateTime operator+(TimeSpan span) const;
    // Negating the span lets subtraction share the limits of operator+.
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    // May be negative, and is not limited as sums are.
    TimeSpan operator-(DateTime other) const { return TimeSpan(_milliseconds - other._milliseconds); }
    // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the 0 of the ordering it writes for a pointer.
    auto operator<=>(const DateTime&) const = default;

private:
    // Counted from midnight on 1 January of year 1 and kept between 0 and the last millisecond of
    // year 9999.
    std::int64_t _milliseconds = 0;
};
} // namespace VELKO

// Inherits the string formatter, so width and alignment work on the text in ToString's default
// pattern.
template <>
struct fmt::formatter<VELKO::DateTime> : fmt::formatter<fmt::string_view>
{
    auto format(VELKO::DateTime value, fmt::format_context& context) const
    {
        return fmt::formatter<fmt::string_view>::format(value.ToString(), context);
    }
};
