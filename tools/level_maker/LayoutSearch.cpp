#include "LayoutSearch.h"

#include "puzzle/crossword/CrosswordsAlgorithm2.h"
#include "puzzle/crossword/WordOrder.h"

#include <algorithm>
#include <climits>
#include <set>

namespace VELKO::LevelMaker
{
namespace
{
using namespace Words;

constexpr int SeedsToTry = 800;
/// The grid is a square, and its cells must stay readable on a phone.
constexpr int LongestSide = 11;

/// Lower is better: the longer side decides the size of the cells, and a full grid looks better than a sparse one.
std::optional<int> LayoutCost(CrosswordsAlgorithm2& generator, const std::vector<std::u16string>& words, int seed)
{
    const CrossWordModel model = generator.GenerateCrossWord(words, CrosswordsAlgorithm2::GameBoardSize, seed);
    if (model.CrossedWords.size() != words.size())
        return std::nullopt;

    GridPoint least{INT_MAX, INT_MAX};
    GridPoint greatest;
    for (const auto& word : model.CrossedWords)
    {
        const GridPoint last = word.EndPosition().Moved(word.WordDirection, -1);
        least = {std::min(least.x, word.StartingPosition.x), std::min(least.y, word.StartingPosition.y)};
        greatest = {std::max(greatest.x, last.x), std::max(greatest.y, last.y)};
    }
    const int columns = greatest.x - least.x + 1;
    const int rows = greatest.y - least.y + 1;
    const int side = std::max(columns, rows);
    if (side > LongestSide)
        return std::nullopt;

    std::set<GridPoint> cells;
    for (const auto& word : model.CrossedWords)
    {
        for (int i = 0; i < word.Size(); ++i)
            cells.insert(word.StartingPosition.Moved(word.WordDirection, i));
    }
    // Two cells may touch only as neighbours in a word; any further contact reads as a word that is not there.
    int contacts = 0;
    for (GridPoint cell : cells)
        contacts += cells.contains({cell.x + 1, cell.y}) + cells.contains({cell.x, cell.y + 1});
    if (contacts != model.LettersCount() - std::ssize(words))
        return std::nullopt;

    constexpr int SideWeight = 20;
    constexpr int CellWeight = 4;
    return SideWeight * side + CellWeight * static_cast<int>(cells.size()) + columns * rows / 2 + (rows > columns);
}
} // namespace

std::optional<int> FindSeed(const std::vector<std::u16string>& words, const std::vector<std::u16string>& hardWords)
{
    const std::vector<std::u16string> normal = SortedWords(words);
    std::vector<std::u16string> hard = words;
    hard.insert(hard.end(), hardWords.begin(), hardWords.end());
    hard = SortedWords(hard);

    CrosswordsAlgorithm2 generator;
    std::optional<int> bestSeed;
    int bestCost = INT_MAX;
    for (int seed = 1; seed <= SeedsToTry; ++seed)
    {
        const std::optional<int> cost = LayoutCost(generator, normal, seed);
        if (cost && *cost < bestCost && LayoutCost(generator, hard, seed))
        {
            bestCost = *cost;
            bestSeed = seed;
        }
    }
    return bestSeed;
}
} // namespace VELKO::LevelMaker
