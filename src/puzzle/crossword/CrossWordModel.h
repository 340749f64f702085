#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VELKO::Words
{

enum class EWordDirection : std::uint8_t
{
    Horizontal,
    Vertical
};

/// A cell of a crossword: x grows to the right, y downwards.
struct GridPoint
{
    int x = 0;
    int y = 0;

    /// The cell `distance` steps further along a word.
    GridPoint Moved(EWordDirection direction, int distance) const
    {
        return direction == EWordDirection::Horizontal ? GridPoint{x + distance, y} : GridPoint{x, y + distance};
    }

    // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the 0 of the ordering it writes for a pointer.
    auto operator<=>(const GridPoint&) const = default;
};

inline EWordDirection Across(EWordDirection direction)
{
    return direction == EWordDirection::Horizontal ? EWordDirection::Vertical : EWordDirection::Horizontal;
}

/// A crossword layout: every word with its start cell and direction.
struct CrossWordModel
{
    struct CrossedWord
    {
        std::u16string Word;
        std::u16string Clue;
        GridPoint StartingPosition = {};
        EWordDirection WordDirection = EWordDirection::Horizontal;

        int Size() const { return static_cast<int>(Word.size()); }
        /// The cell one past the last letter.
        GridPoint EndPosition() const { return StartingPosition.Moved(WordDirection, Size()); }

        bool operator==(const CrossedWord&) const = default;
    };

    /// The sum of the words' lengths; a crossing counts twice.
    int LettersCount() const;

    std::vector<CrossedWord> CrossedWords;
};

} // namespace VELKO::Words
