/*
 * Grows a crossword on a square grid from one random word. The words are first indexed by letter;
 * each placed word then waits in a queue until its cells are walked to hang unused words on their
 * letters. Placements are tried on a copy of the grid, so a failed one leaves no trace. When the
 * queue is empty, the grid is read back into a model, which lacks the words that found no place.
 */
#include "puzzle/crossword/CrosswordGenerator.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "puzzle/crossword/WordOrder.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace VELKO::Words
{
namespace
{

using Cell = CrosswordGenerator::Cell;
using CellPosition = CrosswordGenerator::CellPosition;
using Matrix = CrosswordGenerator::Matrix;
using enum EWordDirection;

constexpr std::u16string_view ForbiddenCharacters = u"-_\\.";

// The list must not be empty. The result refers into it, so with a temporary list it has to be
// copied in the same expression, as Init does.
template <class T>
const T& RandomElement(const std::vector<T>& items)
{
    return items[Random::Range(0, static_cast<int>(items.size()))];
}

bool IsInside(const Matrix& matrix, GridPoint cell)
{
    return cell.x >= 0 && cell.y >= 0 && cell.x < std::ssize(matrix) && cell.y < std::ssize(matrix);
}

bool IsUsed(const Matrix& matrix, GridPoint cell)
{
    return IsInside(matrix, cell) && matrix[cell.y][cell.x].IsUsed;
}

bool Fits(const Matrix& matrix, GridPoint start, EWordDirection direction, const std::u16string& word)
{
    // The word runs straight and the grid is square, so testing the two ends is enough.
    return IsInside(matrix, start) && IsInside(matrix, start.Moved(direction, static_cast<int>(word.size()) - 1));
}

/// First the cells where the word fits both ways, then only along the row, then only down the column.
std::vector<CellPosition> AvailableStartPositions(const Matrix& matrix, const std::u16string& word)
{
    std::vector<CellPosition> starts;
    for (int y = 0; y < std::ssize(matrix); ++y)
    {
        for (int x = 0; x < std::ssize(matrix); ++x)
        {
            const CellPosition start{
                {x, y}, Fits(matrix, {x, y}, Horizontal, word), Fits(matrix, {x, y}, Vertical, word)};
            if (start.AvailableX || start.AvailableY)
                starts.push_back(start);
        }
    }
    // As false sorts before true, the keys are (false, false) for both ways, (false, true) for the
    // row only and (true, false) for the column only.
    std::ranges::stable_sort(starts, {},
                             [](const CellPosition& at) { return std::pair(!at.AvailableX, !at.AvailableY); });
    return starts;
}

/// The starts that put the word's letter number `distance` on the cell.
std::vector<CellPosition> AvailableStartPositionsByDistance(const Matrix& matrix, GridPoint cell, int distance,
                                                            const std::u16string& word)
{
    std::vector<CellPosition> starts;
    for (EWordDirection direction : {Horizontal, Vertical})
    {
        // For cell (3, 2) and distance 1, the row start is (2, 2) and the column start is (3, 1).
        const GridPoint start = cell.Moved(direction, -distance);
        if (Fits(matrix, start, direction, word))
            starts.push_back({start, direction == Horizontal, direction == Vertical});
    }
    return starts;
}

bool CanFillCell(const Matrix& matrix, GridPoint at, EWordDirection direction, const std::u16string& word, int index)
{
    if (!IsInside(matrix, at))
        return false;
    const Cell& cell = matrix[at.y][at.x];
    const char16_t letter = word[index];
    // A used cell can be shared only if the letter is the same and no word already runs through it
    // in this direction, which stops two words from overlapping in one line.
    if (cell.IsUsed && (cell.Value != letter || std::ranges::count(cell.WordsDirection, direction) > 0))
        return false;
    // A new letter must have no neighbour at its sides, or the two would form a run that nobody
    // placed as a word. A shared cell is exempt, since its neighbours there belong to the word
    // being crossed.
    if (!cell.IsUsed &&
        (IsUsed(matrix, at.Moved(Across(direction), -1)) || IsUsed(matrix, at.Moved(Across(direction), 1))))
        return false;

    if (const GridPoint after = at.Moved(direction, 1); IsUsed(matrix, after))
    {
        // A word may not end directly in front of a used cell, as both would read as one longer
        // word.
        const bool isLastLetter = index + 1 == std::ssize(word);
        if (isLastLetter || (!cell.IsUsed && matrix[after.y][after.x].Value != letter))
            return false;
    }
    // Only the first letter looks behind it; later ones have this word's own previous letter
    // there.
    return index > 0 || !IsUsed(matrix, at.Moved(direction, -1));
}

// Takes the grid by value: letters are written while the checks go on, and a refusal throws the
// half-filled copy away.
std::optional<Matrix> FillLine(Matrix matrix, GridPoint start, EWordDirection direction, const std::u16string& word)
{
    for (int index = 0; index < std::ssize(word); ++index)
    {
        const GridPoint at = start.Moved(direction, index);
        if (!CanFillCell(matrix, at, direction, word, index))
            return std::nullopt;
        Cell& cell = matrix[at.y][at.x];
        cell.IsUsed = true;
        cell.Value = word[index];
        // Words and WordsDirection must grow in step: one index describes one word in both, and
        // FillFromStartPosition relies on back() being the word placed last.
        cell.Words.push_back(word);
        cell.WordsDirection.push_back(direction);
    }
    return matrix;
}

} // namespace

CrossWordModel CrosswordGenerator::GenerateCrossWord(const WordList& words, int maxLength, int seed)
{
    Random::InitState(seed);
    const WordsMap wordsMap = GenerateWordsMap(words, maxLength);
    if (wordsMap.empty())
        return {};

    // The side equals the longest accepted word length, so each indexed word fits in a row from
    // the left edge.
    Matrix matrix(maxLength, std::vector<Cell>(maxLength));
    const std::optional<WordPosition> first = Init(matrix, wordsMap);
    if (!first)
        return {};

    std::set<std::u16string> used{first->Word};
    for (std::deque<WordPosition> queue{*first}; !queue.empty(); queue.pop_front())
    {
        // New words join the back, so the layout grows in breadth. A text enters used once and is
        // not placed again, so the loop ends.
        for (WordPosition& added : FillFromStartPosition(matrix, queue.front(), wordsMap, used))
            queue.push_back(std::move(added));
    }
    return ReadModel(matrix);
}

std::optional<Matrix> CrosswordGenerator::FillMatrix(const Matrix& matrix, const CellPosition& start,
                                                     const std::u16string& word)
{
    std::optional<Matrix> filled;
    if (start.AvailableX)
        filled = FillLine(matrix, start.Position, Horizontal, word);
    if (!filled && start.AvailableY)
        filled = FillLine(matrix, start.Position, Vertical, word);
    return filled;
}

std::u16string CrosswordGenerator::FormatMatrixIntoUI(const Matrix& matrix)
{
    std::u16string text;
    for (const std::vector<Cell>& row : matrix)
    {
        for (const Cell& cell : row)
            text += cell.Value;
        text += u'\n';
    }
    return text;
}

CrosswordGenerator::WordsMap CrosswordGenerator::GenerateWordsMap(const WordList& words, int maxWordLength)
{
    WordsMap wordsMap;
    for (const std::u16string& text : words)
    {
        const std::u16string word = TrimmedWord(text);
        if (std::ssize(word) > maxWordLength || word.find_first_of(ForbiddenCharacters) != std::u16string::npos)
            break;
        // A word is listed once per letter, repeats included: OTTO stands twice under O and twice
        // under T, which raises its chance within that letter in Init. An empty word is listed
        // nowhere.
        for (char16_t letter : word)
        {
            auto entry = std::ranges::find(wordsMap, letter, &WordsMap::value_type::first);
            if (entry == wordsMap.end())
                entry = wordsMap.insert(entry, {letter, {}});
            entry->second.push_back(word);
        }
    }
    return wordsMap;
}

std::optional<CrosswordGenerator::WordPosition> CrosswordGenerator::Init(Matrix& matrix, const WordsMap& wordsMap)
{
    const std::u16string& word = RandomElement(RandomElement(wordsMap).second);
    const CellPosition start = RandomElement(AvailableStartPositions(matrix, word));
    std::optional<Matrix> filled = FillMatrix(matrix, start, word);
    if (!filled)
        return std::nullopt;
    matrix = std::move(*filled);
    return WordPosition{word, start.Position};
}

std::vector<CrosswordGenerator::WordPosition> CrosswordGenerator::FillFromStartPosition(Matrix& matrix,
                                                                                        const WordPosition& walked,
                                                                                        const WordsMap& wordsMap,
                                                                                        std::set<std::u16string>& used)
{
    std::vector<WordPosition> added;
    // The walk ends at the edge of the grid, at an unused cell or where another word was placed
    // last.
    for (GridPoint at = walked.Position; IsUsed(matrix, at) && matrix[at.y][at.x].Words.back() == walked.Word;)
    {
        // Read before CrossCell, because a crossing appends its own direction and the walk would
        // then turn along the new word.
        const EWordDirection direction = matrix[at.y][at.x].WordsDirection.back();
        if (std::optional<WordPosition> crossing = CrossCell(matrix, at, wordsMap, used))
        {
            used.insert(crossing->Word);
            added.push_back(std::move(*crossing));
        }
        at = at.Moved(direction, 1);
    }
    return added;
}

std::optional<CrosswordGenerator::WordPosition> CrosswordGenerator::CrossCell(Matrix& matrix, GridPoint cell,
                                                                              const WordsMap& wordsMap,
                                                                              const std::set<std::u16string>& used)
{
    const char16_t letter = matrix[cell.y][cell.x].Value;
    const auto entry = std::ranges::find(wordsMap, letter, &WordsMap::value_type::first);
    // Grid letters come from indexed words, so a miss means that the grid and the index don't
    // belong together.
    if (entry == wordsMap.end())
        throw std::logic_error("There is no lib for word " + ToUtf8(letter));

    for (const std::u16string& word : entry->second)
    {
        if (used.contains(word))
            continue;
        // Tries each place of the letter in the word: for E in LETTER, index 1 and then 4. Both
        // directions are offered, and CanFillCell refuses one that already runs through the cell.
        for (std::size_t index = word.find(letter); index != std::u16string::npos; index = word.find(letter, index + 1))
        {
            for (const CellPosition& start :
                 AvailableStartPositionsByDistance(matrix, cell, static_cast<int>(index), word))
            {
                if (std::optional<Matrix> filled = FillMatrix(matrix, start, word))
                {
                    matrix = std::move(*filled);
                    return WordPosition{word, start.Position};
                }
            }
        }
    }
    return std::nullopt;
}

CrossWordModel CrosswordGenerator::ReadModel(const Matrix& matrix)
{
    CrossWordModel model;
    std::set<std::u16string> seen;
    for (int y = 0; y < std::ssize(matrix); ++y)
    {
        for (int x = 0; x < std::ssize(matrix); ++x)
        {
            const Cell& cell = matrix[y][x];
            for (std::size_t i = 0; i < cell.Words.size(); ++i)
            {
                // Words run right or down, so this row by row scan meets a word first at its start
                // cell, and seen skips its later cells. The word's text is stored as its clue too.
                if (seen.insert(cell.Words[i]).second)
                    model.CrossedWords.push_back({cell.Words[i], cell.Words[i], {x, y}, cell.WordsDirection[i]});
            }
        }
    }
    return model;
}

} // namespace VELKO::Words
