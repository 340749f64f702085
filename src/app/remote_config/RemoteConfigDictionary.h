#pragma once

#include "app/remote_config/ERemoteConfigKey.h"
#include "app/remote_config/RemoteConfigConverters.h"
#include "engine/core/Json.h"

#include <map>
#include <optional>

namespace VELKO::App
{
/// One remote value, held as text.
struct RemoteConfigItem
{
    template <class T>
    T As() const
    {
        return RemoteConfigConverters::GetConverter<T>().FromString(StringValue);
    }

    std::string StringValue;
};

using RemoteConfigDictionary = std::map<ERemoteConfigKey, RemoteConfigItem>;

/// By its exact name only; a number is no key.
std::optional<ERemoteConfigKey> FindRemoteConfigKey(std::string_view name);
/// A JSON text stands for itself, null for the empty text, and any other value for its JSON.
std::string ToRemoteText(const Json& value);
/// Drops the members that name no key. Throws when `values` is no object.
RemoteConfigDictionary ToRemoteConfigDictionary(const Json& values);
} // namespace VELKO::App
