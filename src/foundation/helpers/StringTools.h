#pragma once

#include "foundation/helpers/OrderedMap.h"

#include <optional>
#include <string>
#include <string_view>

namespace VELKO
{
struct StringTools
{
    /// "1 234 567"
    static std::string IntMoneyToString(int amount);
    /// Reads the digits of the text, whatever stands between them.
    static bool StringMoneyToInt(std::string_view text, int& result);
    /// At most two decimals, and none for less than a hundredth.
    static std::string ToPerfectString(float value);

    static std::string JSONDeserializeError(std::string_view source, std::string_view key);
    static std::string JSONKeyNotFoundError(std::string_view source, std::string_view key);
    /// An empty text for an empty table.
    static std::string StringDictionaryToJSON(const OrderedMap<std::string, std::string>& table);

    static std::string Base64Encode(std::string_view text);
    /// Nothing for a text that is not Base64.
    static std::optional<std::string> Base64Decode(std::string_view encoded);

    static std::u16string ReplacePart(std::u16string text, std::size_t start, std::u16string_view part);
    static std::u16string ReplaceChar(std::u16string text, std::size_t start, std::u16string_view letter);
    static std::u16string ReplaceChar(std::u16string text, std::size_t start, char16_t letter);

    /// Up to three units, from the largest that is not zero.
    static std::string FloatTimeTo24hTextFormat(float seconds, std::string_view dLabel, std::string_view hLabel,
                                                std::string_view mLabel, std::string_view sLabel);
    /// The same down to minutes.
    static std::string FloatTimeTo24hTextFormat(float seconds, std::string_view dLabel, std::string_view hLabel,
                                                std::string_view mLabel);
    static std::string FloatTimeTo24hClockFormat(float seconds);
    static std::string FloatTimeToHoursFormat(float seconds, std::string_view hLabel);
};
} // namespace VELKO
