/*
 * Turns level ids into text and back, and orders levels by location and then by level. The
 * comparison overloads all end in the one that takes four numbers.
 */
#include "levels/model/LevelItemExtensions.h"

#include "engine/core/Strings.h"

namespace VELKO::Levels::LevelItemExtensions
{
namespace
{
constexpr std::size_t ShortestId = 3;

// Free play's 0 becomes the largest int, so 0_1 sorts after 1003_5.
std::pair<int, int> SortKey(int location, int level)
{
    return {location == 0 ? std::numeric_limits<int>::max() : location, level};
}
} // namespace

std::string ToLevelIndexString(int location, int level)
{
    return fmt::format("{}_{}", location, level);
}

// "_5" is too short and "abc" has one part, so both give 1_1, while "4_x" gives 4_1.
LevelId ParseLevelIndexString(std::string_view text)
{
    const std::vector<std::string> parts = Split(text, '_');
    if (text.size() < ShortestId || parts.size() != 2)
        return {};
    return {ParseInt(parts[0]).value_or(1), ParseInt(parts[1]).value_or(1)};
}

int CompareTo(const LevelItem* a, const LevelItem* b)
{
    // Two null levels also give -1, which is why Equals is false for them.
    if (!a)
        return -1;
    return b ? CompareTo(a, b->LocationIndex, b->LevelIndex) : 1;
}

int CompareTo(const LevelItem* a, std::string_view b)
{
    // Matches ids that parsing would lose, such as the "_2" of a level without a location.
    if (a && a->LevelIndexString() == b)
        return 0;
    const LevelId id = ParseLevelIndexString(b);
    return CompareTo(a, id.location, id.level);
}

int CompareTo(const LevelItem* a, int locationB, int levelB)
{
    return a ? CompareTo(a->LocationIndex, a->LevelIndex, locationB, levelB) : -1;
}

int CompareTo(int locationA, int levelA, int locationB, int levelB)
{
    const auto a = SortKey(locationA, levelA);
    const auto b = SortKey(locationB, levelB);
    return (a > b) - (a < b);
}

int CompareLevelTo(std::string_view a, std::string_view b)
{
    if (a.empty())
        return -1;
    if (b.empty())
        return 1;
    const LevelId idA = ParseLevelIndexString(a);
    const LevelId idB = ParseLevelIndexString(b);
    return CompareTo(idA.location, idA.level, idB.location, idB.level);
}

bool Equals(const LevelItem* a, const LevelItem* b)
{
    return CompareTo(a, b) == 0;
}

bool Equals(const LevelItem* a, std::string_view b)
{
    // An empty id would be parsed as 1_1 and equal that level.
    return !b.empty() && CompareTo(a, b) == 0;
}
} // namespace VELKO::Levels::LevelItemExtensions
