#pragma once

#include "app/remote_config/RemoteConfigDictionary.h"
#include "foundation/singletons/BaseProjectConfigs.h"

namespace VELKO::App
{
/// The current remote values: the shipped defaults at first, overwritten in memory by the cache and the service.
class RemoteConfig : public BaseSingletonProjectConfigs<RemoteConfig>
{
public:
    static constexpr std::string_view PREFAB_PATH = "Configs/RemoteConfig";

    /// One member per key. A table is written as nested JSON and read as its text.
    void Describe(JsonMembers& json);

    /// Null for an absent key, unless it may be created.
    RemoteConfigItem* GetItem(ERemoteConfigKey key, bool canCreate);

    template <class T>
    T GetValue(ERemoteConfigKey key, const T& defaultValue)
    {
        const RemoteConfigItem* item = GetItem(key, false);
        return item ? item->As<T>() : defaultValue;
    }

    template <class T>
    void SetValue(ERemoteConfigKey key, const T& value)
    {
        SetValue(key, RemoteConfigConverters::GetConverter<T>().ToString(value));
    }
    void SetValue(ERemoteConfigKey key, const std::string& value);

private:
    /// What a key's shipped default is, so that a value of another kind is reported where it arrives.
    enum class EDefaultKind
    {
        WholeNumber,
        Number,
        Switch,
        Object,
        List,
        /// Such as "1_2".
        LevelId
    };

    void WarnIfUnlikeDefault(ERemoteConfigKey key, std::string_view value) const;

    RemoteConfigDictionary _items;
    std::map<ERemoteConfigKey, EDefaultKind> _defaultKinds;
};
} // namespace VELKO::App
