#pragma once

#include "engine/Engine.h"
#include "foundation/json/JsonMembers.h"
#include "levels/model/LevelItem.h"

namespace VELKO::Levels
{

/// A level as a row of a designer's spreadsheet. The game itself reads only location files.
struct LevelItemModel
{
    /// A row has this many numbered columns of main words, and as many of parameters.
    static constexpr std::size_t NumberedColumns = 10;

    void Describe(JsonMembers& json);
    LevelItem ToLevelItem(int levelIndex) const;

    int Location = 0;
    /// Becomes the level's uid.
    int Level = 0;
    std::string LevelName;
    int Stars = 0;
    int Gold = 0;
    ELevelType Table = ELevelType::None;
    std::u16string Letters;
    LevelItem::WordList ExtraWords;
    LevelItem::WordList SplashWords;
    LevelItem::WordList TrashWords;
    LevelItem::WordList HardWords;
    /// A text, because the cell may be blank.
    std::string Seed;
    std::array<std::string, NumberedColumns> Params;
    std::array<LevelItem::WordList, NumberedColumns> WordGroups;
};

} // namespace VELKO::Levels
