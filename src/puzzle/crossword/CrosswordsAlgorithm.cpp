/*
 * Builds several complete layouts and keeps the best one. Each try puts down one word, then goes
 * round the rest, tests their crossings with the placed words and takes the position that scores
 * best. CanAccept judges one pair of words at a time, with the tile functions after it to find
 * where they meet. Random is seeded once per call, so adding, dropping or reordering a draw
 * changes the layout that a seed gives.
 */
#include "puzzle/crossword/CrosswordsAlgorithm.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "puzzle/crossword/WordOrder.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace VELKO::Words
{
namespace
{

using CrossedWord = CrossWordModel::CrossedWord;

// The weight exceeds the jitter, so chance only decides between positions of equal score: score 3
// gives values from -300 to -291, score 2 from -200 to -191.
constexpr int ScoreWeight = 100;
constexpr int ScoreJitter = 10;
/// How much longer the diagonal may grow for each further word placed.
constexpr float SizePerWord = 4;

struct Layout
{
    std::vector<CrossedWord> words;
    GridPoint least;
    GridPoint greatest;

    void Add(const CrossedWord& word)
    {
        words.push_back(word);
        const GridPoint last = word.EndPosition().Moved(word.WordDirection, -1);
        least = {std::min(least.x, word.StartingPosition.x), std::min(least.y, word.StartingPosition.y)};
        greatest = {std::max(greatest.x, last.x), std::max(greatest.y, last.y)};
    }

    float Diagonal() const { return static_cast<float>(std::hypot(greatest.x - least.x, greatest.y - least.y)); }
};

// Swaps from the back with an index up to and including i, which relies on Range leaving out its
// upper bound.
void Shuffle(std::vector<CrossedWord>& words)
{
    for (int i = static_cast<int>(words.size()) - 1; i > 0; --i)
        std::swap(words[i], words[Random::Range(0, i + 1)]);
}

// The clue ends at the next slash, so "CAT/pet/x" gives the clue "pet". Without a slash, the
// trimmed word is its own clue.
CrossedWord ParseWord(const std::u16string& text)
{
    const std::size_t slash = text.find(u'/');
    const std::u16string word = TrimmedWord(text.substr(0, slash));
    if (slash == std::u16string::npos)
        return {word, word};
    const std::u16string rest = text.substr(slash + 1);
    return {word, rest.substr(0, rest.find(u'/'))};
}

// Even tries all start from the same order but can still differ, because the random draws have
// moved on since the last one.
std::vector<CrossedWord> OrderForTry(std::vector<CrossedWord> words, std::size_t tryIndex)
{
    if (tryIndex % 2 == 1)
    {
        Shuffle(words);
        return words;
    }
    std::ranges::stable_sort(words, IsWordBefore, &CrossedWord::Word);
    std::ranges::reverse(words);
    return words;
}

int Score(const std::vector<CrossedWord>& placedWords, const CrossedWord& candidate)
{
    int score = 0;
    for (const CrossedWord& placed : placedWords)
    {
        const int contact = CrosswordsAlgorithm::CanAccept(placed, candidate);
        if (contact == CrosswordsAlgorithm::Refused)
            return contact;
        score += contact;
    }
    return score;
}

// Each shared letter fixes one start: a match at index 2 puts the start two tiles before the
// shared tile. The lowest value wins; without a shared letter or an accepted position, nothing is
// returned.
std::optional<CrossedWord> FindBestPosition(const std::vector<CrossedWord>& placedWords, CrossedWord candidate)
{
    std::optional<CrossedWord> best;
    int bestValue = INT_MAX;
    for (const CrossedWord& placed : placedWords)
    {
        candidate.WordDirection = Across(placed.WordDirection);
        for (int index = 0; index < candidate.Size(); ++index)
        {
            for (GridPoint tile : CrosswordsAlgorithm::SimilarLetterTiles(placed, candidate.Word[index]))
            {
                candidate.StartingPosition = tile.Moved(candidate.WordDirection, -index);
                const int score = Score(placedWords, candidate);
                if (score <= 0)
                    continue;
                const int value = Random::Range(0, ScoreJitter) - ScoreWeight * score;
                if (value < bestValue)
                {
                    bestValue = value;
                    best = candidate;
                }
            }
        }
    }
    return best;
}

// Needs at least one word. After a success the erase has already moved the following word to index
// next; after a failure next moves on. The step limit, 16 for four waiting words, ends the search
// when some word never fits.
Layout RunTry(std::vector<CrossedWord> remaining)
{
    Layout layout;
    layout.Add(remaining.front());
    remaining.erase(remaining.begin());

    std::size_t next = 0;
    for (std::size_t steps = remaining.size() * remaining.size(); steps > 0 && !remaining.empty(); --steps)
    {
        next %= remaining.size();
        if (const auto positioned = FindBestPosition(layout.words, remaining[next]))
        {
            layout.Add(*positioned);
            Shuffle(layout.words);
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(next));
        }
        else
        {
            ++next;
        }
    }
    return layout;
}

// One free tile must lie between the spans: after a word of size 3 at 0, a start at 4 is apart,
// but a start at 3 is not.
bool AreApart(int placedStart, int placedSize, int candidateStart, int candidateSize)
{
    return candidateStart + candidateSize < placedStart || placedStart + placedSize < candidateStart;
}

} // namespace

CrossWordModel CrosswordsAlgorithm::GenerateCrossWord(const WordList& texts, int /*maxLength*/, int seed)
{
    Random::InitState(seed);
    std::vector<CrossedWord> words;
    std::ranges::transform(texts, std::back_inserter(words), ParseWord);

    Layout best;
    float bestSize = std::numeric_limits<float>::max();
    for (std::size_t tryIndex = 0; tryIndex < words.size(); ++tryIndex)
    {
        Layout layout = RunTry(OrderForTry(words, tryIndex));
        if (layout.words.size() <= best.words.size())
            continue;
        const auto gainedWords = static_cast<float>(layout.words.size() - best.words.size());
        // The diagonal may grow by less than 4 for each word gained: if the best has 5 words and
        // size 10, a layout of 7 words must stay below 18.
        if (layout.Diagonal() - SizePerWord * gainedWords < bestSize)
        {
            bestSize = layout.Diagonal();
            best = std::move(layout);
        }
    }

    Log::Info("{}/{} size: {}", best.words.size(), words.size(), bestSize);
    for (CrossedWord& word : best.words)
        word.StartingPosition = {word.StartingPosition.x - best.least.x, word.StartingPosition.y - best.least.y};
    return {std::move(best.words)};
}

// Distant parallel words and pairs with a gap leave early, so a parallel pair that reaches the
// refusal overlaps or touches in the same line or a neighbouring one. Only perpendicular pairs get
// as far as the meeting tile.
int CrosswordsAlgorithm::CanAccept(const CrossedWord& placed, const CrossedWord& candidate)
{
    const GridPoint from = placed.StartingPosition;
    const GridPoint to = candidate.StartingPosition;
    const bool isParallel = placed.WordDirection == candidate.WordDirection;
    const bool isHorizontal = placed.WordDirection == EWordDirection::Horizontal;
    const bool areRowsNear = std::abs(from.y - to.y) <= 1;
    const bool areColumnsNear = std::abs(from.x - to.x) <= 1;

    if (isParallel && isHorizontal && !areRowsNear)
        return NoContact;
    if (areRowsNear && AreApart(from.x, placed.Size(), to.x, candidate.Size()))
        return NearButApart;
    if (isParallel && !isHorizontal && !areColumnsNear)
        return NoContact;
    if (areColumnsNear && AreApart(from.y, placed.Size(), to.y, candidate.Size()))
        return NearButApart;
    if (isParallel)
        return Refused;

    const GridPoint meeting = isHorizontal ? GridPoint{to.x, from.y} : GridPoint{from.x, to.y};
    if (IsWordOverTile(placed, meeting) && IsWordOverTile(candidate, meeting) &&
        LetterOnTile(placed, meeting) == LetterOnTile(candidate, meeting))
        return Crossing;
    // For a placed word of size 4, offsets -1 to 4 are refused, which takes in the tile before the
    // word and the one after it; -2 and 5 are clear.
    const int offset = isHorizontal ? meeting.x - from.x : meeting.y - from.y;
    return offset < -1 || offset > placed.Size() ? NoContact : Refused;
}

bool CrosswordsAlgorithm::IsWordOverTile(const CrossedWord& word, GridPoint tile)
{
    // On the word's own line one difference is 0, so the sum is the index. Off the line the sum
    // can still be in range: for a horizontal word at (2, 5), tile (3, 6) gives 2, but position 2
    // is (4, 5), so the last comparison rejects it.
    const int index = (tile.x - word.StartingPosition.x) + (tile.y - word.StartingPosition.y);
    return index >= 0 && index < word.Size() && TileAtWordPosition(word, index) == tile;
}

char16_t CrosswordsAlgorithm::LetterOnTile(const CrossedWord& word, GridPoint tile)
{
    if (!IsWordOverTile(word, tile))
        return NoLetter;
    return word.Word[(tile.x - word.StartingPosition.x) + (tile.y - word.StartingPosition.y)];
}

GridPoint CrosswordsAlgorithm::TileAtWordPosition(const CrossedWord& word, int index)
{
    if (index < 0 || index >= word.Size())
        throw std::out_of_range("The index lies outside the word");
    if (word.WordDirection != EWordDirection::Horizontal && word.WordDirection != EWordDirection::Vertical)
        throw std::invalid_argument("This Word has no direction");
    return word.StartingPosition.Moved(word.WordDirection, index);
}

std::vector<GridPoint> CrosswordsAlgorithm::SimilarLetterTiles(const CrossedWord& word, char16_t letter)
{
    std::vector<GridPoint> tiles;
    for (int index = 0; index < word.Size(); ++index)
    {
        if (word.Word[index] == letter)
            tiles.push_back(TileAtWordPosition(word, index));
    }
    return tiles;
}

} // namespace VELKO::Words
