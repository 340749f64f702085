/*
 * Rebuilds an enumeration's names and values from the source text of its enumerators, then
 * searches that list in order of declaration.
 */
#include "engine/core/Enum.h"

#include "engine/core/Strings.h"

#include <algorithm>

namespace VELKO
{
// The entries are views into the declaration, so its text must outlive the table; the macro passes
// a string literal.
EnumTable::EnumTable(std::string_view declaration)
{
    // Counts on from the last explicit value, as the language does: "NONE = -1, LOADING, MENU"
    // gives -1, 0 and 1.
    std::int64_t next = 0;
    while (!declaration.empty())
    {
        const std::string_view item = declaration.substr(0, declaration.find(','));
        // The last item has no comma after it, hence the min.
        declaration.remove_prefix(std::min(item.size() + 1, declaration.size()));
        const auto equals = item.find('=');
        // Base 0 also accepts hexadecimal such as 0x10.
        if (equals != std::string_view::npos)
            next = std::stoll(std::string(item.substr(equals + 1)), nullptr, 0);
        auto name = Trim(item.substr(0, equals));
        if (name.ends_with('_'))
            name.remove_suffix(1);
        if (!name.empty())
            _entries.push_back({name, next++});
    }
}

bool EnumTable::IsDefined(std::int64_t value) const
{
    return std::ranges::find(_entries, value, &Entry::value) != _entries.end();
}

std::string EnumTable::Name(std::int64_t value) const
{
    // If two names share a value, the one declared first is returned.
    const auto found = std::ranges::find(_entries, value, &Entry::value);
    return found != _entries.end() ? std::string(found->name) : std::to_string(value);
}

std::optional<std::int64_t> EnumTable::Parse(std::string_view text, bool ignoreCase) const
{
    text = Trim(text);
    for (const auto& entry : _entries)
        if (ignoreCase ? EqualsIgnoreCase(entry.name, text) : entry.name == text)
            return entry.value;
    const auto number = ParseLong(text);
    return number && IsDefined(*number) ? number : std::nullopt;
}
} // namespace VELKO
