#include "LayoutSearch.h"

#include "puzzle/crossword/CrosswordsAlgorithm2.h"
#include "puzzle/crossword/WordOrder.h"

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

namespace VELKO::LevelMaker
{
namespace
{
using namespace Words;

constexpr int SeedsToTry = 800;
constexpr int MoreSeedsToTry = 20000;
/// From this side on a phone shows the cells small.
constexpr int ZoomedSide = 10;
/// The hard words are chosen among this many more of the most appealing words that the grid leaves.
constexpr int SpareHardWords = 5;
/// The grid is a square, and its cells must stay readable on a phone.
constexpr int LongestSide = 11;

struct Layout
{
    int side = 0;
    /// Lower is better: the longer side decides the size of the cells, and a full grid looks better than a sparse one.
    int cost = 0;
};

std::optional<Layout> LayOut(CrosswordsAlgorithm2& generator, const std::vector<std::u16string>& words, int seed)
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
    return Layout{side, SideWeight * side + CellWeight * static_cast<int>(cells.size()) + columns * rows / 2 +
                            (rows > columns)};
}

std::vector<std::u16string> WithHardWords(const std::vector<std::u16string>& words,
                                          const std::vector<std::u16string>& hardWords)
{
    std::vector<std::u16string> all = words;
    all.insert(all.end(), hardWords.begin(), hardWords.end());
    return SortedWords(all);
}

struct Found
{
    SeedChoice choice;
    LayoutSides sides;
};

/// With `largestPlainSide`, any seed whose layout without the hard words is no larger qualifies, and the layout with
/// them decides; without it, only the seeds of the smallest layout without them do.
std::optional<Found> Search(const std::vector<std::u16string>& words, const std::vector<std::u16string>& hardCandidates,
                            int hardCount, int seedsToTry, std::optional<int> largestPlainSide = {})
{
    const std::vector<std::u16string> normal = SortedWords(words);
    CrosswordsAlgorithm2 generator;

    // The seeds by the side of their layout without the hard words, the smallest first.
    std::map<int, std::vector<std::pair<int, Layout>>> bySide;
    for (int seed = 1; seed <= seedsToTry; ++seed)
    {
        if (const std::optional<Layout> plain = LayOut(generator, normal, seed))
            bySide[plain->side].emplace_back(seed, *plain);
    }

    // The hard words are the most appealing candidates that keep the grid with them small.
    const int candidates = std::min(static_cast<int>(hardCandidates.size()), hardCount + SpareHardWords);
    const int count = std::min(hardCount, candidates);
    std::optional<Found> best;
    std::tuple<int, int, int, int, int> bestRank{INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    for (const auto& [side, seeds] : bySide)
    {
        if (largestPlainSide && side > *largestPlainSide)
            break;
        std::vector<bool> isChosen(candidates, false);
        std::fill(isChosen.begin(), isChosen.begin() + count, true);
        int choiceIndex = 0;
        do
        {
            std::vector<std::u16string> chosen;
            for (int i = 0; i < candidates; ++i)
            {
                if (isChosen[i])
                    chosen.push_back(hardCandidates[i]);
            }
            const std::vector<std::u16string> hard = WithHardWords(words, chosen);
            for (const auto& [seed, plain] : seeds)
            {
                const std::optional<Layout> withHard = LayOut(generator, hard, seed);
                if (!withHard)
                    continue;
                const std::tuple rank{withHard->side, side, choiceIndex, withHard->cost, plain.cost};
                if (rank < bestRank)
                {
                    bestRank = rank;
                    best = Found{{seed, SortedWords(chosen)}, {side, withHard->side}};
                }
            }
            ++choiceIndex;
        } while (std::prev_permutation(isChosen.begin(), isChosen.end()));
        if (best && !largestPlainSide)
            return best;
    }
    return best;
}
} // namespace

std::optional<SeedChoice> FindSeed(const std::vector<std::u16string>& words,
                                   const std::vector<std::u16string>& hardCandidates, int hardCount)
{
    std::optional<Found> found = Search(words, hardCandidates, hardCount, SeedsToTry);
    // Only the rare seeds lay out a large level small both ways, so a zoomed grid looks further.
    if (found && found->sides.hard >= ZoomedSide)
    {
        if (std::optional<Found> further = Search(words, hardCandidates, hardCount, MoreSeedsToTry, found->sides.plain);
            further && further->sides.hard < found->sides.hard)
            found = further;
    }
    if (!found)
        return std::nullopt;
    return found->choice;
}

LayoutSides SidesOf(const std::vector<std::u16string>& words, const std::vector<std::u16string>& hardWords, int seed)
{
    CrosswordsAlgorithm2 generator;
    const std::optional<Layout> plain = LayOut(generator, SortedWords(words), seed);
    const std::optional<Layout> withHard = LayOut(generator, WithHardWords(words, hardWords), seed);
    if (!plain || !withHard)
        throw std::runtime_error("A seed that lays out no clean crossword");
    return {plain->side, withHard->side};
}
} // namespace VELKO::LevelMaker
