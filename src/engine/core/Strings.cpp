/*
 * Converts text between UTF-8, UTF-16 and UTF-32, changes its case, cuts and joins it, and parses
 * or formats values. ToUtf16 decodes through ToUtf32, and case changes on UTF-8 go through UTF-16
 * and back, so malformed bytes come out as U+FFFD there too. The number parsers share one
 * template, and failure is an empty optional, not an exception.
 */
#include "engine/core/Strings.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <utf8proc.h>

namespace VELKO
{
namespace
{
constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t FirstSupplementary = 0x10000;
constexpr char16_t HighSurrogate = 0xD800;
constexpr char16_t LowSurrogate = 0xDC00;
// Keeps the top six bits, which tell a high surrogate from a low one and both from ordinary units.
constexpr char16_t SurrogateMask = 0xFC00;
constexpr std::string_view WhiteSpace = " \t\r\n";

template <class T>
std::optional<T> ParseNumber(std::string_view text)
{
    text = Trim(text);
    // std::from_chars refuses a leading plus, so one is dropped here. "+-5" keeps its plus and is
    // therefore refused instead of read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Overflow sets the error code, trailing characters leave the pointer short of the end, and
    // "inf" or "nan" parse as floats but are not finite.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Maps one UTF-16 unit to one unit, so the length never changes.
std::u16string Mapped(std::u16string_view text, char16_t (*map)(char16_t))
{
    std::u16string result(text);
    std::ranges::transform(result, result.begin(), map);
    return result;
}
} // namespace

std::u32string ToUtf32(std::string_view text)
{
    std::u32string result;
    while (!text.empty())
    {
        utf8proc_int32_t code = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &code);
        // A bad byte yields one replacement and is skipped alone, so decoding resumes at the next
        // byte and the loop always advances. A three-byte letter cut after two bytes gives two
        // replacements.
        result += length > 0 ? static_cast<char32_t>(code) : Replacement;
        text.remove_prefix(length > 0 ? length : 1);
    }
    return result;
}

std::u16string ToUtf16(std::string_view text)
{
    std::u16string result;
    for (const char32_t code : ToUtf32(text))
    {
        if (code < FirstSupplementary)
        {
            result += static_cast<char16_t>(code);
            continue;
        }
        // U+1F600 lies 0xF600 above the first supplementary code; its upper bits, 0x3D, give
        // 0xD83D and its low ten bits, 0x200, give 0xDE00.
        result += static_cast<char16_t>(HighSurrogate + ((code - FirstSupplementary) >> 10));
        result += static_cast<char16_t>(LowSurrogate + (code & 0x3FF));
    }
    return result;
}

std::string ToUtf8(char32_t letter)
{
    const auto code = static_cast<utf8proc_int32_t>(letter);
    utf8proc_uint8_t bytes[4];
    // Surrogates and values above U+10FFFF have no UTF-8 form and become the replacement.
    const auto length = utf8proc_encode_char(utf8proc_codepoint_valid(code) ? code : Replacement, bytes);
    return {bytes, bytes + length};
}

std::string ToUtf8(std::u16string_view text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        char32_t code = text[i];
        // Joins a pair and steps over its second half: 0xD83D 0xDE00 becomes U+1F600. A lone half
        // stays as it is and turns into U+FFFD in the call below.
        if ((code & SurrogateMask) == HighSurrogate && i + 1 < text.size() &&
            (text[i + 1] & SurrogateMask) == LowSurrogate)
            code = FirstSupplementary + ((code - HighSurrogate) << 10) + (text[++i] - LowSurrogate);
        result += ToUtf8(code);
    }
    return result;
}

char16_t ToUpper(char16_t letter)
{
    return static_cast<char16_t>(utf8proc_toupper(letter));
}

char16_t ToLower(char16_t letter)
{
    return static_cast<char16_t>(utf8proc_tolower(letter));
}

bool IsLetter(char16_t letter)
{
    const auto category = utf8proc_category(letter);
    // The letter categories are consecutive, from upper case to other letters. Half of a surrogate
    // pair is not in them.
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

std::u16string ToUpper(std::u16string_view text)
{
    return Mapped(text, ToUpper);
}

std::u16string ToLower(std::u16string_view text)
{
    return Mapped(text, ToLower);
}

std::string ToUpper(std::string_view text)
{
    return ToUtf8(ToUpper(ToUtf16(text)));
}

std::string ToLower(std::string_view text)
{
    return ToUtf8(ToLower(ToUtf16(text)));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::string_view Trim(std::string_view text)
{
    // The result is a view into the argument's characters and must not outlive them.
    const auto first = text.find_first_not_of(WhiteSpace);
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator))
    {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece even when empty, so "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitWords(std::string_view text)
{
    std::vector<std::string> words;
    // Trimming first means each word has at least one character, so cutting off the last word's
    // length always moves forward.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size())))
        words.emplace_back(text.substr(0, text.find_first_of(WhiteSpace)));
    return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator)
{
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Replace(std::string text, std::string_view from, std::string_view to)
{
    // An empty search text would match forever. The search resumes after the inserted text, so
    // replacing "a" with "aa" also ends.
    if (!from.empty())
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    return text;
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text)
{
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text)
{
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true"))
        return true;
    return EqualsIgnoreCase(text, "false") ? std::optional(false) : std::nullopt;
}

std::string FormatText(std::string_view pattern, fmt::format_args args)
{
    try
    {
        return fmt::vformat(pattern, args);
    }
    catch (const fmt::format_error& error)
    {
        // The pattern goes in as an argument, so its faulty braces are not parsed again.
        Log::Error("Format -> '{}' -> {}", pattern, error.what());
        return std::string(pattern);
    }
}
} // namespace VELKO
