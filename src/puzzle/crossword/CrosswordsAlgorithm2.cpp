/*
 * Fills a square board word by word, each word after the first crossing one already placed, and
 * gives up the attempt when a word cannot be fitted or a cell off the board is touched.
 * PrepareBoard has to come first, as it resets the board, the bank and the failure flag that the
 * other methods share. The choosing methods leave the possible placements in _successfulMatches;
 * Place then draws one and moves the word from the bank to the active list.
 */
#include "puzzle/crossword/CrosswordsAlgorithm2.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace VELKO::Words
{
namespace
{

// The first word is written without a call to CanPlace. On a board of 31 it has room for 19
// letters, x from 12 to 30; a longer one fails the attempt.
constexpr GridPoint FirstWordStart{12, 12};
constexpr char16_t EmptyCell = 0;
constexpr int PassedOverMatches = 9999;

struct Extent
{
    int width = 0;
    int height = 0;
};

// The model must hold a word, or the starting limits remain and their difference overflows.
Extent ExtentOf(const CrossWordModel& model)
{
    GridPoint least{INT_MAX, INT_MAX};
    GridPoint greatest{INT_MIN, INT_MIN};
    for (const auto& word : model.CrossedWords)
    {
        least = {std::min(least.x, word.StartingPosition.x), std::min(least.y, word.StartingPosition.y)};
        greatest = {std::max(greatest.x, word.EndPosition().x), std::max(greatest.y, word.EndPosition().y)};
    }
    return {greatest.x - least.x, greatest.y - least.y};
}

// One passed test is enough, so this is no strict ranking: 11 wide by 7 high replaces 10 by 8 as
// the shorter, and 10 by 8 would replace it in turn as the squarer. The order of attempts
// therefore matters.
bool Replaces(Extent extent, Extent best)
{
    const bool isAsSquare = std::abs(extent.height - extent.width) <= std::abs(best.height - best.width);
    const bool isShorter = extent.height < best.height && extent.width < best.width + 2;
    const bool isNarrower = extent.height < best.height + 2 && extent.width < best.width;
    return isAsSquare || isShorter || isNarrower;
}

// Repeated letters multiply: ANNA against NAN gives 1 + 2 + 2 + 1 = 6.
int CountEqualLetters(std::u16string_view a, std::u16string_view b)
{
    int count = 0;
    for (char16_t letter : a)
        count += static_cast<int>(std::ranges::count(b, letter));
    return count;
}

int Along(GridPoint cell, EWordDirection direction)
{
    return direction == EWordDirection::Horizontal ? cell.x : cell.y;
}

} // namespace

std::optional<CrossWordModel> CrosswordsAlgorithm2::Generate(const WordList& words, int maxLength, int maxIterations,
                                                             int step)
{
    std::optional<CrossWordModel> best;
    // Goes through all the seeds even after a layout with every word, since a later one may still
    // replace it.
    for (int attempt = 0; attempt < maxIterations; ++attempt)
    {
        CrossWordModel model = GenerateCrossWord(words, maxLength, attempt * step);
        if (model.CrossedWords.empty())
            continue;
        // A layout that leaves a word out is no layout for the level, however square it is.
        if (!best || model.CrossedWords.size() > best->CrossedWords.size() ||
            (model.CrossedWords.size() == best->CrossedWords.size() && Replaces(ExtentOf(model), ExtentOf(*best))))
            best = std::move(model);
    }
    return best;
}

CrossWordModel CrosswordsAlgorithm2::GenerateCrossWord(const WordList& words, int maxLength, int seed)
{
    PrepareBoard(words, maxLength);
    Random::InitState(seed);

    CrossWordModel model;
    if (!PopulateBoard())
        return model;

    model.CrossedWords.reserve(_wordsActive.size());
    // Here every word is on the board, yet the check can still leave some out of the model. The
    // entries only view the caller's strings, so the model gets its own copies.
    for (const WordObj& placed : _wordsActive)
    {
        if (!CheckCrossedWords(placed))
            continue;
        const std::u16string text(placed.word);
        model.CrossedWords.push_back({text, text, placed.wordMatch.start, placed.wordMatch.direction});
    }
    return model;
}

bool CrosswordsAlgorithm2::TryGenerate(const WordList& words, int maxLength, int maxIterations, int step, int& seed)
{
    seed = 0;
    if (maxIterations <= 0)
        return true;
    for (int attempt = 0; attempt < maxIterations; ++attempt)
    {
        seed = attempt * step;
        if (TryGenerateCrossWord(words, maxLength, seed))
            return true;
    }
    seed = -1;
    return false;
}

bool CrosswordsAlgorithm2::TryGenerateCrossWord(const WordList& words, int maxLength, int seed)
{
    return GenerateCrossWord(words, maxLength, seed).CrossedWords.size() == words.size();
}

void CrosswordsAlgorithm2::PrepareBoard(const WordList& words, int maxLength)
{
    _boardSize = std::max(maxLength, 0);
    _board.assign(static_cast<std::size_t>(_boardSize) * _boardSize, EmptyCell);
    _hasLeftBoard = false;
    _wordsActive.clear();
    _wordBank.clear();
    // The bank is filled in reverse and ChooseNextWord searches it from the end, so words early in
    // the list are tried first. Counting before the push keeps a word from matching itself and
    // visits each pair once.
    for (auto word = words.rbegin(); word != words.rend(); ++word)
    {
        WordObj entry{*word};
        for (WordObj& other : _wordBank)
        {
            const int matches = CountEqualLetters(entry.word, other.word);
            entry.totalMatches += matches;
            other.totalMatches += matches;
        }
        _wordBank.push_back(entry);
    }
}

bool CrosswordsAlgorithm2::PopulateBoard()
{
    bool isPlaced = true;
    while (isPlaced && !_hasLeftBoard && !_wordBank.empty())
        isPlaced = AddWordToBoard();

    if (_hasLeftBoard && EnableLogs)
        Log::Warning("CrosswordsAlgorithm2 -> PopulateBoard -> a cell lies outside the board of size {}", _boardSize);
    return isPlaced && !_hasLeftBoard;
}

bool CrosswordsAlgorithm2::AddWordToBoard()
{
    const std::optional<std::size_t> chosen = _wordsActive.empty() ? ChooseFirstWord() : ChooseNextWord();
    if (chosen)
        Place(*chosen);
    return chosen.has_value();
}

// The first word needs no crossing, so the place goes to the word with the fewest matches, and
// among equals to the first in the bank.
std::optional<std::size_t> CrosswordsAlgorithm2::ChooseFirstWord()
{
    _successfulMatches.assign(1, {FirstWordStart, EWordDirection::Horizontal});
    return std::ranges::min_element(_wordBank, {}, &WordObj::totalMatches) - _wordBank.begin();
}

std::optional<std::size_t> CrosswordsAlgorithm2::ChooseNextWord()
{
    // The last entry that fits wins, so the search runs backwards. Once it has one, an earlier entry matters only
    // if no word is left that could give it a place later.
    std::optional<std::size_t> chosen;
    for (std::size_t i = _wordBank.size(); i-- > 0;)
    {
        const WordObj& entry = _wordBank[i];
        // What remains are the matches with words still in the bank: 7 in total and 5 with placed
        // words leave 2.
        const int matchesToCome = entry.totalMatches - entry.effectiveMatches;
        if (matchesToCome >= PassedOverMatches || (chosen && matchesToCome > 0))
            continue;

        std::vector<WordMatch>& matches = chosen ? _otherMatches : _successfulMatches;
        FindMatches(entry, matches);
        // This word has no place, and no waiting word shares a letter with it to offer a new
        // crossing, so the attempt ends even if another word was chosen.
        if (matches.empty() && matchesToCome <= 0)
            return std::nullopt;
        if (!matches.empty() && !chosen)
            chosen = i;
    }
    return chosen;
}

// A placement that crosses two placed words is added once for each, which doubles its chance of
// being drawn in Place.
void CrosswordsAlgorithm2::FindMatches(const WordObj& entry, std::vector<WordMatch>& matches)
{
    matches.clear();
    for (int index = 0; index < entry.Length(); ++index)
    {
        for (const WordObj& placed : _wordsActive)
        {
            for (int placedIndex = 0; placedIndex < placed.Length(); ++placedIndex)
            {
                if (placed.word[placedIndex] != entry.word[index])
                    continue;
                const EWordDirection direction = Across(placed.wordMatch.direction);
                const GridPoint crossing = placed.wordMatch.start.Moved(placed.wordMatch.direction, placedIndex);
                const WordMatch match{crossing.Moved(direction, -index), direction};
                if (CanPlace(entry, match, index))
                    matches.push_back(match);
            }
        }
    }
}

bool CrosswordsAlgorithm2::CanPlace(const WordObj& entry, WordMatch match, int crossingIndex)
{
    const EWordDirection sideways = Across(match.direction);
    // The range from -1 to the length also covers the cells before and after the word, which must
    // be on the board and empty so that it does not run into another word.
    for (int index = -1; index <= entry.Length(); ++index)
    {
        if (index == crossingIndex)
            continue;
        const GridPoint cell = match.start.Moved(match.direction, index);
        if (!IsOnBoard(Along(cell, match.direction)))
            return false;

        const bool isLetter = index >= 0 && index < entry.Length();
        const char16_t held = CellAt(cell);
        if (isLetter && held == entry.word[index])
            continue;
        if (held != EmptyCell)
            return false;
        // Only newly filled cells need empty sides; a letter shared with a crossing word has
        // neighbours by nature. Along the edge of the board this lookup leaves it, and CellAt then
        // fails the whole attempt, not just this placement.
        if (isLetter && (CellAt(cell.Moved(sideways, 1)) != EmptyCell || CellAt(cell.Moved(sideways, -1)) != EmptyCell))
            return false;
    }
    return true;
}

void CrosswordsAlgorithm2::Place(std::size_t bankIndex)
{
    WordObj entry = _wordBank[bankIndex];
    _wordBank.erase(_wordBank.begin() + static_cast<std::ptrdiff_t>(bankIndex));

    // Relies on Value staying below 1 and on a non-empty list: 0.7 with 5 placements picks index
    // 3. The first word uses up a draw too, though it has a single placement.
    const auto pick = static_cast<std::size_t>(Random::Value() * static_cast<double>(_successfulMatches.size()));
    entry.wordMatch = _successfulMatches[pick];
    for (int index = 0; index < entry.Length(); ++index)
        CellAt(entry.wordMatch.start.Moved(entry.wordMatch.direction, index)) = entry.word[index];

    for (WordObj& waiting : _wordBank)
        waiting.effectiveMatches += CountEqualLetters(waiting.word, entry.word);
    _wordsActive.push_back(entry);
}

// The word must be an element of _wordsActive, as its address tells it from the others. Both ends
// of the range count: next to a word of 3 letters at 4, a start at 7 is already too close. A word
// that reaches past both ends of another is kept, and the inner one is dropped.
bool CrosswordsAlgorithm2::CheckCrossedWords(const WordObj& word) const
{
    const EWordDirection direction = word.wordMatch.direction;
    const int line = Along(word.wordMatch.start, Across(direction));
    const int start = Along(word.wordMatch.start, direction);
    return std::ranges::none_of(_wordsActive,
                                [&](const WordObj& other)
                                {
                                    if (&other == &word || other.wordMatch.direction != direction ||
                                        Along(other.wordMatch.start, Across(direction)) != line)
                                        return false;
                                    const int otherStart = Along(other.wordMatch.start, direction);
                                    const auto isWithinOther = [&](int at)
                                    { return at >= otherStart && at <= otherStart + other.Length(); };
                                    return isWithinOther(start) || isWithinOther(start + word.Length());
                                });
}

// Cells are stored column by column: (12, 5) on a board of 31 is 12 * 31 + 5 = 377. What the
// outside cell holds does not matter, because the flag has already failed the attempt.
char16_t& CrosswordsAlgorithm2::CellAt(GridPoint cell)
{
    if (IsOnBoard(cell.x) && IsOnBoard(cell.y))
        return _board[cell.x * _boardSize + cell.y];
    _hasLeftBoard = true;
    return _outsideCell;
}

} // namespace VELKO::Words
