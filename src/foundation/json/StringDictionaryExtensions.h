#pragma once

#include "engine/Engine.h"
#include "foundation/helpers/OrderedMap.h"

namespace VELKO
{
/// Conversions between tables of loose values and tables of texts. Both drop a pair without a key or a value.
struct StringDictionaryExtensions
{
    using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

    static OrderedMap<std::string, std::string> ToStringString(const OrderedMap<std::string, Value>& table);
    static OrderedMap<std::string, Value> ToStringObject(const OrderedMap<std::string, std::string>& table);
};
} // namespace VELKO
