/*
 * Ranks and picks the unsolved words of the level on screen by what its rule rewards. Both entry
 * points take their list from LevelPlay and look at the grid that the letters controller shows at
 * that moment, so a level must be open. One sorts by a merit counted for each word; the other
 * draws by chance from the words that would uncover no bad food.
 */
#include "driver/RulePlay.h"

#include "board/grid/UIBaseWordsGrid.h"
#include "board/items/BaseLetterCellItem.h"
#include "driver/Driver.h"
#include "driver/LevelPlay.h"
#include "puzzle/controller/SelectorLettersController.h"

namespace VELKO::RulePlay
{
namespace
{
/// Outweighs all the good that one word can do.
constexpr int BadFoodMerit = -100;

int MeritOf(const std::u16string& word)
{
    const Board::UIBaseWordsGrid& grid = *Words::SelectorLettersController::Instance()->CurrentWordsGrid();
    if (grid.GetTableStyle() == Levels::ELevelType::SpecialScore)
        return static_cast<int>(word.size());
    if (!LevelPlay::CurrentLevel()->IsInSpecialLocation())
        return 0;

    int merit = 0;
    // Only cells still closed count. A word over two closed good items and one bad one gets 1 + 1
    // - 100 = -98, and so ranks behind a word without items at 0.
    for (Board::UILetterCell* cell : grid.GetLetterCells(word))
        if (const Board::BaseLetterCellItem* item = grid.GetSpecialItem(cell); item && !cell->IsOpened())
            merit += item->SpecialItemId() == ECellItemId::FOOD_BAD ? BadFoodMerit : 1;
    return merit;
}

bool ShowsBadFood(const std::u16string& word)
{
    const Board::UIBaseWordsGrid& grid = *Words::SelectorLettersController::Instance()->CurrentWordsGrid();
    return std::ranges::any_of(grid.GetLetterCells(word),
                               [&](Board::UILetterCell* cell)
                               {
                                   const Board::BaseLetterCellItem* item = grid.GetSpecialItem(cell);
                                   return item && !cell->IsOpened() && item->SpecialItemId() == ECellItemId::FOOD_BAD;
                               });
}
} // namespace

std::vector<std::u16string> WordsByMerit()
{
    std::vector<std::u16string> words = LevelPlay::UnsolvedWords();
    // The sort is stable, so words of equal merit keep their level order; where MeritOf returns 0
    // throughout, nothing moves.
    std::ranges::stable_sort(words, std::greater(), MeritOf);
    return words;
}

std::u16string AnyWord(Driver& game)
{
    const std::vector<std::u16string> words = LevelPlay::UnsolvedWords();
    std::vector<std::u16string> safe = words;
    std::erase_if(safe, ShowsBadFood);
    // Falls back to the full list once each word left shows bad food, so a level can still be
    // finished.
    const std::vector<std::u16string>& choices = safe.empty() ? words : safe;
    if (choices.empty())
        throw DriverError("no word is left to spell");
    // The index relies on Range leaving out its upper bound.
    return choices[game.Chance().Range(0, static_cast<int>(choices.size()))];
}
} // namespace VELKO::RulePlay
