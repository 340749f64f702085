/*
 * Lays words out longest first, joining each to an earlier one through a common letter. _usedWords
 * and _grid grow together, so one index names a word and its placement. Words without a partner
 * wait in _nomatchWords, and those that fail again at the end of Generate stay there.
 */
#include "puzzle/crossword/Crossword.h"

#include <algorithm>
#include <utility>

namespace VELKO::Words
{

Crossword::Crossword(std::vector<std::u16string> words) : _words(std::move(words))
{
    std::ranges::stable_sort(_words, std::greater{}, [](const std::u16string& word) { return word.size(); });
}

void Crossword::Generate()
{
    for (const std::u16string& word : std::exchange(_words, {}))
    {
        if (_usedWords.empty())
        {
            // The first word takes the default placement: vertical from (0, 0).
            _usedWords.push_back(word);
            _grid.emplace_back();
        }
        else
        {
            SolveCrossword(word);
        }
    }

    // A word that found no partner may cross one of those placed after it.
    for (const std::u16string& word : std::exchange(_nomatchWords, {}))
        SolveCrossword(word);
}

std::vector<Crossword::LetterPair> Crossword::MatchWords(const std::u16string& placed, const std::u16string& word)
{
    std::vector<LetterPair> pairs;
    for (int placedIndex = 0; placedIndex < std::ssize(placed); ++placedIndex)
    {
        for (int newIndex = 0; newIndex < std::ssize(word); ++newIndex)
        {
            if (placed[placedIndex] == word[newIndex])
                pairs.push_back({placedIndex, newIndex});
        }
    }
    return pairs;
}

void Crossword::SolveCrossword(const std::u16string& word)
{
    for (std::size_t placed = 0; placed < _usedWords.size(); ++placed)
    {
        if (const std::vector<LetterPair> pairs = MatchWords(_usedWords[placed], word); !pairs.empty())
        {
            Place(word, _grid[placed], pairs.front());
            return;
        }
    }
    _nomatchWords.push_back(word);
}

// HOUSE standing vertically at (0, 0) shares its E with ICE, pair (4, 2): the crossing is (0, 4)
// and ICE starts two cells to the left, at (-2, 4). Starts can therefore be negative.
void Crossword::Place(const std::u16string& word, Placement crossed, LetterPair pair)
{
    const EWordDirection direction = Across(crossed.direction);
    const GridPoint crossing = crossed.start.Moved(crossed.direction, pair.placedIndex);
    _grid.push_back({direction, crossing.Moved(direction, -pair.newIndex)});
    _usedWords.push_back(word);
}

} // namespace VELKO::Words
