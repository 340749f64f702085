#pragma once

#include <cstdint>
#include <fmt/format.h>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an enumeration that knows its names, at namespace scope. Values must be integer literals:
///
///     VELKO_ENUM(EScene, int, NONE = -1, LOADING, MENU);
///
/// It then formats as its name, binds from templates and converts to and from JSON. A closing underscore is no part
/// of a name, so that `default_` can stand for a keyword.
#define VELKO_ENUM(Name, Underlying, ...)                                                                              \
    enum class Name : Underlying                                                                                       \
    {                                                                                                                  \
        __VA_ARGS__                                                                                                    \
    };                                                                                                                 \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name)                                                  \
    {                                                                                                                  \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

namespace VELKO
{
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value)
{
    EnumDeclaration(value);
};

/// The names and values of one enumeration, read from the text of its declaration.
class EnumTable
{
public:
    struct Entry
    {
        std::string_view name;
        std::int64_t value;
    };

    explicit EnumTable(std::string_view declaration);
    template <NamedEnum E>
    static const EnumTable& Of()
    {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    const std::vector<Entry>& Entries() const { return _entries; }
    bool IsDefined(std::int64_t value) const;
    std::string Name(std::int64_t value) const;
    std::optional<std::int64_t> Parse(std::string_view text, bool ignoreCase) const;

private:
    std::vector<Entry> _entries;
};

/// The enumerator's name, or the number when the value has none.
template <NamedEnum E>
std::string EnumName(E value)
{
    return EnumTable::Of<E>().Name(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
bool IsEnumDefined(E value)
{
    return EnumTable::Of<E>().IsDefined(static_cast<std::int64_t>(value));
}

/// Accepts an enumerator's name or its number.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = false)
{
    const auto value = EnumTable::Of<E>().Parse(text, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// All enumerators in the order of their declaration.
template <NamedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const auto& entry : EnumTable::Of<E>().Entries())
        values.push_back(static_cast<E>(entry.value));
    return values;
}

template <class E>
requires std::is_enum_v<E>
constexpr int ToInt(E value)
{
    return static_cast<int>(value);
}
} // namespace VELKO

template <VELKO::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<fmt::string_view>
{
    auto format(E value, fmt::format_context& context) const
    {
        return fmt::format_to(context.out(), "{}", VELKO::EnumName(value));
    }
};
