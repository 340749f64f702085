/*
 * Holds remote settings by key, starting from JSON defaults, and checks incoming values against
 * the kind of their default. Describe fills the items and notes the kinds; SetValue later
 * compares, logs a mismatch and stores the text regardless, so the check never blocks a value.
 */
#include "app/remote_config/RemoteConfig.h"

#include "app/remote_config/RemoteConfigController.h"
#include "engine/core/Strings.h"

#include <nlohmann/json.hpp>

namespace VELKO::App
{
namespace
{
// Needs a number on both sides of the first underscore, as in "3_12".
bool IsLevelId(std::string_view text)
{
    const std::size_t separator = text.find('_');
    return separator != std::string_view::npos && ParseInt(text.substr(0, separator)) &&
           ParseInt(text.substr(separator + 1));
}
} // namespace

void RemoteConfig::Describe(JsonMembers& json)
{
    const Json& defaults = json.Value().Raw();
    _items = ToRemoteConfigDictionary(defaults);
    _defaultKinds.clear();
    for (const auto& [name, value] : defaults.items())
    {
        const std::optional<ERemoteConfigKey> key = FindRemoteConfigKey(name);
        if (!key)
            continue;
        // Whole numbers are tested first because is_number accepts them too: 5 becomes
        // WholeNumber, 5.0 Number. Null and ordinary text get no kind, so their values are not
        // checked.
        if (value.is_number_integer())
            _defaultKinds[*key] = EDefaultKind::WholeNumber;
        else if (value.is_number())
            _defaultKinds[*key] = EDefaultKind::Number;
        else if (value.is_boolean())
            _defaultKinds[*key] = EDefaultKind::Switch;
        else if (value.is_object())
            _defaultKinds[*key] = EDefaultKind::Object;
        else if (value.is_array())
            _defaultKinds[*key] = EDefaultKind::List;
        else if (value.is_string() && IsLevelId(value.get<std::string>()))
            _defaultKinds[*key] = EDefaultKind::LevelId;
    }
}

void RemoteConfig::WarnIfUnlikeDefault(ERemoteConfigKey key, std::string_view value) const
{
    const auto kind = _defaultKinds.find(key);
    if (kind == _defaultKinds.end())
        return;

    const char* expected = nullptr;
    switch (kind->second)
    {
    case EDefaultKind::WholeNumber:
        if (!ParseInt(value))
            expected = "a whole number";
        break;
    case EDefaultKind::Number:
        if (!ParseFloat(value))
            expected = "a number";
        break;
    case EDefaultKind::Switch:
        if (!ParseBool(value))
            expected = "true or false";
        break;
    case EDefaultKind::LevelId:
        // An empty one stands for no level.
        if (!value.empty() && !IsLevelId(value))
            expected = "a level id";
        break;
    case EDefaultKind::Object:
    case EDefaultKind::List:
        // Parsing without exceptions yields a discarded value for broken JSON, which is neither
        // object nor array and so is reported as well. A case added below this declaration would
        // need braces around this one.
        const Json table = Json::parse(value, nullptr, false);
        if (kind->second == EDefaultKind::Object ? !table.is_object() : !table.is_array())
            expected = kind->second == EDefaultKind::Object ? "a JSON object" : "a JSON list";
        break;
    }
    if (expected)
        Log::Error("RemoteConfig -> {0} is '{1:.60}', which is not {2}; the game reads it as best it can", key, value,
                   expected);
}

// Returns null for an absent key unless canCreate is set. The pointer leads into _items, which
// Describe replaces, so do not keep it across that call.
RemoteConfigItem* RemoteConfig::GetItem(ERemoteConfigKey key, bool canCreate)
{
    if (const auto found = _items.find(key); found != _items.end())
        return &found->second;
    return canCreate ? &_items[key] : nullptr;
}

void RemoteConfig::SetValue(ERemoteConfigKey key, const std::string& value)
{
    if (RemoteConfigController::EnableLogs)
        Log::Info("RemoteConfig -> SetValue: {0} - {1}", key, value);
    WarnIfUnlikeDefault(key, value);
    // With canCreate true the result is never null.
    GetItem(key, true)->StringValue = value;
}
} // namespace VELKO::App
