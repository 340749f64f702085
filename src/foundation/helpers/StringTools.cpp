/*
 * Formats amounts and durations for display, words JSON errors, and converts to and from Base64.
 * Durations are split by TimeSpan, and the labelled formats hand the parts to one helper that
 * picks which to show. The replacing functions work on their own copy of the text and return it.
 * No function here keeps state between calls.
 */
#include "foundation/helpers/StringTools.h"

#include "foundation/json/JsonExtensions.h"

namespace VELKO
{
namespace
{
constexpr std::string_view ThreePerEmSpace = "\u2004";
constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

struct Unit
{
    int count;
    std::string_view label;
};

std::string LeadingUnits(std::initializer_list<Unit> units)
{
    constexpr std::size_t MostShown = 3;
    std::vector<std::string> shown;
    // Leading units are skipped until one is above zero; from then on zeros are shown too, up to
    // three units. 1 day, 0 hours, 5 minutes and 9 seconds shows days, hours and minutes.
    for (const Unit& unit : units)
        if (shown.empty() ? unit.count > 0 : shown.size() < MostShown)
            shown.push_back(fmt::format("{}{}", unit.count, unit.label));
    return Join(shown, ThreePerEmSpace);
}
} // namespace

std::string StringTools::IntMoneyToString(int amount)
{
    constexpr int GroupSize = 3;
    std::string text = std::to_string(amount);
    // Unsigned all the way: a signed position let g++ 12 think the insert could copy a negative length.
    const std::size_t sign = amount < 0 ? 1 : 0;
    // Works from the right, so positions still to come don't shift. For -1234567 the spaces go in
    // at 5 and then 2, giving "-1 234 567"; the sign is never counted as a digit.
    for (std::size_t digits = text.size() - sign; digits > GroupSize; digits -= GroupSize)
        text.insert(sign + digits - GroupSize, 1, ' ');
    return text;
}

bool StringTools::StringMoneyToInt(std::string_view text, int& result)
{
    std::string digits(text);
    // Drops the group spaces that IntMoneyToString puts in, along with every other character that
    // isn't a digit.
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    const auto number = ParseInt(digits);
    // Written on failure as well, as 0, so only the return value tells a failure from a real zero.
    result = number.value_or(0);
    return number.has_value();
}

std::string StringTools::ToPerfectString(float value)
{
    constexpr float Hundredth = 0.01f;
    // Less than a hundredth above a whole number is shown without decimals: 2.004 gives "2", while
    // 2.347 goes on to become 2.35.
    if (std::abs(value - std::trunc(value)) < Hundredth)
        return std::to_string(RoundToInt(value));
    return fmt::format("{}", std::round(static_cast<double>(value) * 100) / 100);
}

std::string StringTools::JSONDeserializeError(std::string_view source, std::string_view key)
{
    // An empty key stands for the root of the document.
    return key.empty() ? fmt::format("JSON {} root deserialize failed", source)
                       : fmt::format("JSON {} key deserialize failed: {}", source, key);
}

std::string StringTools::JSONKeyNotFoundError(std::string_view source, std::string_view key)
{
    return fmt::format("JSON {} key not found: {}", source, key);
}

std::string StringTools::StringDictionaryToJSON(const OrderedMap<std::string, std::string>& table)
{
    // An empty table gives empty text, not a serialized empty object.
    return table.empty() ? "" : JsonExtensions::SafeSerializeObject(table);
}

std::string StringTools::Base64Encode(std::string_view text)
{
    std::string encoded;
    unsigned bits = 0;
    int count = 0;
    // Unsigned, because a negative char would spread its sign bits over the digits already
    // gathered.
    for (const unsigned char byte : text)
    {
        bits = bits << 8 | byte;
        // `count` is the number of bits not yet written. Older bits may stay above them, as the
        // mask of 63 hides them.
        for (count += 8; count >= 6; count -= 6)
            encoded += Base64Digits[bits >> (count - 6) & 63];
    }
    // Two or four bits can be left, and zeros fill them up to six. "A" is 65: its upper six bits
    // give Q, the last two give Q again, and padding makes "QQ==".
    if (count > 0)
        encoded += Base64Digits[bits << (6 - count) & 63];
    // The outer remainder keeps a length that is already a multiple of four from getting four more
    // signs.
    return encoded.append((4 - encoded.size() % 4) % 4, '=');
}

std::optional<std::string> StringTools::Base64Decode(std::string_view encoded)
{
    std::string text;
    unsigned bits = 0;
    int count = 0;
    // Text that is empty or only padding wraps npos + 1 to 0 and decodes to empty text.
    for (const char digit : encoded.substr(0, encoded.find_last_not_of('=') + 1))
    {
        const auto value = Base64Digits.find(digit);
        // One character outside the alphabet, even a space or line break, rejects the whole input.
        if (value == std::string_view::npos)
            return std::nullopt;
        bits = bits << 6 | static_cast<unsigned>(value);
        // Fewer than eight leftover bits are discarded: "QQ" holds twelve, giving one byte and
        // dropping four.
        for (count += 6; count >= 8; count -= 8)
            text += static_cast<char>(bits >> (count - 8));
    }
    return text;
}

std::u16string StringTools::ReplacePart(std::u16string text, std::size_t start, std::u16string_view part)
{
    // Overwrites as many code units as the part has: "XY" at 1 turns "abcd" into "aXYd". A part
    // that runs past the end lengthens the text, and a start beyond the end throws.
    return text.replace(start, part.size(), part);
}

std::u16string StringTools::ReplaceChar(std::u16string text, std::size_t start, std::u16string_view letter)
{
    // Exactly one code unit gives way to the whole of `letter`, so the length may change.
    return text.replace(start, 1, letter);
}

std::u16string StringTools::ReplaceChar(std::u16string text, std::size_t start, char16_t letter)
{
    return text.replace(start, 1, 1, letter);
}

std::string StringTools::FloatTimeTo24hTextFormat(float seconds, std::string_view dLabel, std::string_view hLabel,
                                                  std::string_view mLabel, std::string_view sLabel)
{
    const auto time = TimeSpan::FromSeconds(seconds);
    // Less than a full second gives empty text, since no unit is above zero.
    return LeadingUnits(
        {{time.Days(), dLabel}, {time.Hours(), hLabel}, {time.Minutes(), mLabel}, {time.Seconds(), sLabel}});
}

std::string StringTools::FloatTimeTo24hTextFormat(float seconds, std::string_view dLabel, std::string_view hLabel,
                                                  std::string_view mLabel)
{
    const auto time = TimeSpan::FromSeconds(seconds);
    const std::string text = LeadingUnits({{time.Days(), dLabel}, {time.Hours(), hLabel}, {time.Minutes(), mLabel}});
    // Under a minute no unit is above zero, so 59 seconds shows 0 with the minute label.
    return text.empty() ? fmt::format("0{}", mLabel) : text;
}

std::string StringTools::FloatTimeTo24hClockFormat(float seconds)
{
    const auto time = TimeSpan::FromSeconds(seconds);
    // The leading unit decides the form, and minutes are padded only after hours: 65 seconds gives
    // "1:05", 3605 gives "1:00:05".
    if (time.Days() > 0)
        return fmt::format("{}{}{:02}:{:02}:{:02}", time.Days(), ThreePerEmSpace, time.Hours(), time.Minutes(),
                           time.Seconds());
    if (time.Hours() > 0)
        return fmt::format("{}:{:02}:{:02}", time.Hours(), time.Minutes(), time.Seconds());
    return fmt::format("{}:{:02}", time.Minutes(), time.Seconds());
}

std::string StringTools::FloatTimeToHoursFormat(float seconds, std::string_view hLabel)
{
    // Minutes and seconds are cut off, not rounded: 7199 seconds gives 1.
    return fmt::format("{}{}", TimeSpan::FromSeconds(seconds).Hours(), hLabel);
}
} // namespace VELKO
