#pragma once

#include "foundation/helpers/OrderedMap.h"
#include "foundation/json/JsonMembers.h"

namespace VELKO
{
/// Reads and writes JSON texts without ever failing loudly. JsonMembers shows how a record takes part.
class JsonExtensions
{
public:
    /// An empty text gives the default silently, a faulty one with a log line. With `ignoreErrors` a faulty member
    /// is skipped instead.
    template <class T>
    static bool TryDeserializeObject(std::string_view text, T& result, T defaultValue = T(), bool ignoreErrors = false)
    {
        T read{};
        const bool isRead = TryPopulateObject(text, read, ignoreErrors);
        result = std::move(isRead ? read : defaultValue);
        return isRead;
    }

    template <class T>
    static T SafeDeserializeObject(std::string_view text, T defaultValue = T(), bool ignoreErrors = false)
    {
        T result{};
        TryDeserializeObject(text, result, std::move(defaultValue), ignoreErrors);
        return result;
    }

    /// Reads into an existing object, which a failure may leave half filled.
    template <class T>
    static bool TryPopulateObject(std::string_view text, T& target, bool ignoreErrors = false)
    {
        return Read(text, ignoreErrors, [&target](JsonValue json) { Transfer(json, target); });
    }

    template <class T>
    static bool TrySerializeObject(const T& value, std::string& result, std::string_view defaultValue = "")
    {
        // Writing shares its code with reading but changes nothing.
        const auto text = Write([&value](JsonValue json) { Transfer(json, const_cast<T&>(value)); });
        result = text.value_or(std::string(defaultValue));
        return text.has_value();
    }

    template <class T>
    static std::string SafeSerializeObject(const T& value, std::string_view defaultValue = "")
    {
        std::string result;
        TrySerializeObject(value, result, defaultValue);
        return result;
    }

private:
    static bool Read(std::string_view text, bool ignoreErrors, const JsonValue::Visitor& read);
    static std::optional<std::string> Write(const JsonValue::Visitor& write);
};
} // namespace VELKO
