#pragma once

#include "levels/model/LevelItem.h"

/// Level ids ("1_2" is level 2 of location 1) and their order. Comparisons give -1, 0 or 1, and free play, which is
/// location 0, comes after every other location.
namespace VELKO::Levels::LevelItemExtensions
{
struct LevelId
{
    int location = 1;
    int level = 1;

    bool operator==(const LevelId&) const = default;
};

std::string ToLevelIndexString(int location, int level);
/// Whatever cannot be read counts as 1.
LevelId ParseLevelIndexString(std::string_view text);

/// A missing level comes first.
int CompareTo(const LevelItem* a, const LevelItem* b);
int CompareTo(const LevelItem* a, std::string_view b);
int CompareTo(const LevelItem* a, int locationB, int levelB);
int CompareTo(int locationA, int levelA, int locationB, int levelB);
/// An empty id comes first.
int CompareLevelTo(std::string_view a, std::string_view b);

/// False when either side is missing or empty.
bool Equals(const LevelItem* a, const LevelItem* b);
bool Equals(const LevelItem* a, std::string_view b);
} // namespace VELKO::Levels::LevelItemExtensions
