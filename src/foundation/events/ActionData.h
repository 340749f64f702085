#pragma once

#include <any>
#include <concepts>
#include <optional>
#include <type_traits>

namespace VELKO
{
/// The payload of a game action. It keeps its exact type: an int, a std::string, a word, a letter, an enumeration
/// value, a shared model or a LevelItem*.
class ActionData
{
public:
    ActionData() = default;
    template <class T>
    requires(!std::same_as<T, ActionData> && !std::convertible_to<T, const char*>) ActionData(T value)
        : _value(std::move(value))
    {
    }

    /// Nothing when the payload is absent or of another type.
    template <class T>
    std::optional<T> As() const
    {
        const T* value = std::any_cast<T>(&_value);
        return value ? std::optional(*value) : std::nullopt;
    }

private:
    std::any _value;
};
} // namespace VELKO
