/*
 * Turns JSON objects into dictionaries of texts by key. Names are resolved strictly and unknown
 * ones dropped, while a value of any JSON kind is reduced to one text.
 */
#include "app/remote_config/RemoteConfigDictionary.h"

#include <nlohmann/json.hpp>

namespace VELKO::App
{
std::optional<ERemoteConfigKey> FindRemoteConfigKey(std::string_view name)
{
    const auto key = ParseEnum<ERemoteConfigKey>(name);
    // Comparing with the key's own name rejects whatever else ParseEnum may accept, such as a
    // number.
    return key && EnumName(*key) == name ? key : std::nullopt;
}

std::string ToRemoteText(const Json& value)
{
    if (value.is_null())
        return {};
    // dump would keep the quotes of a string: "1_2" must become 1_2. Other kinds are dumped, so 5
    // becomes "5" and true becomes "true".
    return value.is_string() ? value.get<std::string>() : value.dump();
}

RemoteConfigDictionary ToRemoteConfigDictionary(const Json& values)
{
    RemoteConfigDictionary items;
    for (const auto& [name, value] : values.get_ref<const Json::object_t&>())
        if (const auto key = FindRemoteConfigKey(name))
            items[*key].StringValue = ToRemoteText(value);
    return items;
}
} // namespace VELKO::App
