#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace VELKO
{
/// Words that change with a number. Beside a placeholder such as {[COUNT]} or {0}, a text names the forms in the
/// order of its language's rule, as in "{[COUNT]} {[COUNT]|level|levels}" (English and Spanish: one, other) or
/// "{0} {0|уровень|уровня|уровней}" (Russian: one, few, many).
class Plurals
{
public:
    /// Which form of the language fits the number, counted from 0; English's rule for an unknown language.
    static int FormIndex(std::string_view languageCode, std::int64_t number);
    /// Puts the fitting form in place of each "{placeholder|...}", where the placeholder is "[COUNT]" or "0".
    static std::string Choose(std::string text, std::string_view placeholder, std::int64_t number,
                              std::string_view languageCode);
    /// Chooses the forms in the current language, then puts the number in place of "{placeholder}".
    static std::string Fill(std::string text, std::string_view placeholder, std::int64_t number);
};
} // namespace VELKO
