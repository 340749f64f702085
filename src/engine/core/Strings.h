#pragma once

#include <cstdint>
#include <fmt/core.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VELKO
{
/// Malformed input becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(char32_t letter);

char16_t ToUpper(char16_t letter);
char16_t ToLower(char16_t letter);
bool IsLetter(char16_t letter);
std::u16string ToUpper(std::u16string_view text);
std::u16string ToLower(std::u16string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// Ignores the case of ASCII letters only.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

std::string_view Trim(std::string_view text);
/// Keeps empty pieces: "a,,b" gives three and "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string> SplitWords(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string text, std::string_view from, std::string_view to);

/// These ignore the locale and surrounding white space, and refuse anything else around the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

std::string FormatText(std::string_view pattern, fmt::format_args args);
/// Fills the {0} placeholders of a text that is only known at run time; a faulty one is logged and returned as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args)
{
    return FormatText(pattern, fmt::make_format_args(args...));
}
} // namespace VELKO
