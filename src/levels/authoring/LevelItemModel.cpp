/*
 * Binds a spreadsheet row's fields to their column names, then turns the row into the level that
 * the game's location files hold. Describe comes first; ToLevelItem copies the filled fields over,
 * merges the numbered word columns into one list and leaves out blank parameters.
 */
#include "levels/authoring/LevelItemModel.h"

#include "foundation/json/ArrayConverters.h"
#include "puzzle/crossword/WordOrder.h"

namespace VELKO::Levels
{

void LevelItemModel::Describe(JsonMembers& json)
{
    const ArrayChar letters(/*toUpper=*/true);
    const ArrayString words;

    json("LOCATION", Location);
    json("LEVEL", Level);
    json("LEVEL NAME", LevelName);
    json("STARS", Stars);
    json("GOLD", Gold);
    json("TABLE", Table);
    letters.Describe(json, "LETTER", Letters);
    words.Describe(json, "EXTRA", ExtraWords);
    words.Describe(json, "SPLASH", SplashWords);
    words.Describe(json, "TRASH", TrashWords);
    words.Describe(json, "HARD", HardWords);
    json("Seed", Seed);
    // Columns count from 1 and the array from 0, so Params[0] belongs to PARAM_1 and Params[9] to
    // PARAM_10.
    for (std::size_t i = 0; i < NumberedColumns; ++i)
        json(fmt::format("PARAM_{}", i + 1), Params[i]);
    for (std::size_t i = 0; i < NumberedColumns; ++i)
        words.Describe(json, std::to_string(i + 1), WordGroups[i]);
}

LevelItem LevelItemModel::ToLevelItem(int levelIndex) const
{
    LevelItem level;
    level.LocationIndex = Location;
    level.LevelUID = Level;
    level.LevelIndex = levelIndex;
    level.LevelName = LevelName;
    level.Score = Stars;
    level.Gold = Gold;
    level.TableStyle = Table;
    level.Letters = Letters;
    level.ExtraWords = ExtraWords;
    level.SplashWords = SplashWords;
    level.TrashWords = TrashWords;
    level.HardWords = HardWords;
    level.Seed = ParseInt(Seed);

    for (const LevelItem::WordList& group : WordGroups)
        level.Words.insert(level.Words.end(), group.begin(), group.end());
    level.Words = Words::SortedWords(std::move(level.Words));

    // Blank cells are skipped, so later parameters move up: "a", "" and "b" become two entries,
    // and a position no longer tells the column.
    for (const std::string& param : Params)
        if (!param.empty())
            level.Params.push_back(param);
    return level;
}

} // namespace VELKO::Levels
