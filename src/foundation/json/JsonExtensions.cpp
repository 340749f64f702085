#include "foundation/json/JsonExtensions.h"

#include <nlohmann/json.hpp>

namespace VELKO
{
namespace
{
/// Copying or printing a value recurses, so a hostile text must not nest without limit.
bool NestsTooDeeply(const Json& json, int levelsLeft = 64)
{
    return json.is_structured() && (levelsLeft == 0 || std::any_of(json.begin(), json.end(),
                                                                   [levelsLeft](const Json& child)
                                                                   { return NestsTooDeeply(child, levelsLeft - 1); }));
}
} // namespace

bool JsonExtensions::Read(std::string_view text, bool ignoreErrors, const JsonValue::Visitor& read)
{
    if (text.empty())
        return false;
    try
    {
        Json json = Json::parse(text, nullptr, true, true);
        if (NestsTooDeeply(json))
            throw std::runtime_error("The text nests too deeply");
        if (!json.is_null())
            read({json, ignoreErrors ? JsonValue::Mode::ReadIgnoringErrors : JsonValue::Mode::Read});
        else
            // Nothing that the game writes reads so, so it is a damaged text, though one that reads as the default.
            Log::Error("JsonExtensions -> TryDeserializeObject -> the text is null");
        return true;
    }
    catch (const std::exception& failure)
    {
        Log::Error("JsonExtensions -> TryDeserializeObject");
        Log::Exception(failure);
        return false;
    }
}

std::optional<std::string> JsonExtensions::Write(const JsonValue::Visitor& write)
{
    try
    {
        Json json;
        write({json, JsonValue::Mode::Write});
        return json.is_null() ? std::nullopt : std::optional(json.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
    catch (const std::exception& failure)
    {
        Log::Error("JsonExtensions -> TrySerializeObject");
        Log::Exception(failure);
        return std::nullopt;
    }
}
} // namespace VELKO
