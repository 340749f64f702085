/*
 * Turns one location's progress into JSON text and back. Both state maps go through the same pair
 * of templates, which keep map keys as decimal strings and states as numbers, so reading mirrors
 * writing. The reading helpers throw on bad data, and Deserialize catches that in one place, so a
 * record is taken whole or not at all.
 */
#include "levels/model/LocationStateModel.h"

#include <nlohmann/json.hpp>

namespace VELKO::Levels
{
namespace
{
template <class State>
Json WriteStates(const std::map<int, State>& states)
{
    Json object = Json::object();
    for (const auto& [key, state] : states)
        object[std::to_string(key)] = ToInt(state);
    return object;
}

template <class State>
std::map<int, State> ReadStates(const Json& object)
{
    std::map<int, State> states;
    // A section absent from the record arrives here as null and gives an empty map, not a failure.
    if (object.is_null())
        return states;
    for (const auto& [key, state] : object.get_ref<const Json::object_t&>())
    {
        const std::optional<int> number = ParseInt(key);
        if (!number)
            throw std::invalid_argument(fmt::format("'{}' is not a number", key));
        states[*number] = static_cast<State>(state.template get<int>());
    }
    return states;
}
} // namespace

std::string LocationStateModel::Serialize() const
{
    Json record;
    record["LocationState"] = ToInt(LocationState);
    record["LevelStates"] = WriteStates(LevelStates);
    record["UpgradeStates"] = WriteStates(UpgradeStates);
    return record.dump();
}

std::optional<LocationStateModel> LocationStateModel::Deserialize(std::string_view text)
{
    // Empty text means that nothing is stored, so it is not logged.
    if (text.empty())
        return std::nullopt;
    try
    {
        const Json record = Json::parse(text);
        // The text "null" parses without error, but value() throws on anything that is not an
        // object.
        if (record.is_null())
        {
            Log::Error("LocationStateModel -> the stored progress is null");
            return std::nullopt;
        }
        return LocationStateModel{static_cast<ELevelState>(record.value("LocationState", 0)),
                                  ReadStates<ELevelState>(record.value("LevelStates", Json())),
                                  ReadStates<EUpgradeState>(record.value("UpgradeStates", Json()))};
    }
    catch (const std::exception& error)
    {
        Log::Error("LocationStateModel -> the stored progress is unreadable: {}", error.what());
        return std::nullopt;
    }
}
} // namespace VELKO::Levels
