/*
 * Turns a table of typed values into one of texts and back, copying the pairs worth keeping into a
 * new table. The way back does not parse: the number 5 becomes "5" and returns as that text.
 */
#include "foundation/json/StringDictionaryExtensions.h"

namespace VELKO
{
namespace
{
struct TextForm
{
    // Needed because std::visit must accept every alternative, although ToStringString filters
    // this one out beforehand.
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};
} // namespace

OrderedMap<std::string, std::string>
StringDictionaryExtensions::ToStringString(const OrderedMap<std::string, Value>& table)
{
    OrderedMap<std::string, std::string> texts;
    for (const auto& [key, value] : table)
        if (!key.empty() && !std::holds_alternative<std::monostate>(value))
            texts[key] = std::visit(TextForm(), value);
    return texts;
}

OrderedMap<std::string, StringDictionaryExtensions::Value>
StringDictionaryExtensions::ToStringObject(const OrderedMap<std::string, std::string>& table)
{
    OrderedMap<std::string, Value> values;
    for (const auto& [key, text] : table)
        if (!key.empty() && !text.empty())
            values[key] = text;
    return values;
}
} // namespace VELKO
