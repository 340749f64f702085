#pragma once

#include "puzzle/crossword/CrossWordModel.h"

namespace VELKO::Words
{

/// The simplest placer: puts each word across the first placed word that shares a letter, and tests no collisions.
class Crossword
{
public:
    struct Placement
    {
        EWordDirection direction = EWordDirection::Vertical;
        GridPoint start = {};

        bool operator==(const Placement&) const = default;
    };

    explicit Crossword(std::vector<std::u16string> words);

    void Generate();

    /// The placement of each used word, in the same order.
    const std::vector<Placement>& Grid() const { return _grid; }
    const std::vector<std::u16string>& UsedWords() const { return _usedWords; }
    const std::vector<std::u16string>& NomatchWords() const { return _nomatchWords; }

private:
    /// The indices of a letter that a placed word and a new word share.
    struct LetterPair
    {
        int placedIndex = 0;
        int newIndex = 0;
    };

    static std::vector<LetterPair> MatchWords(const std::u16string& placed, const std::u16string& word);
    void SolveCrossword(const std::u16string& word);
    void Place(const std::u16string& word, Placement crossed, LetterPair pair);

    std::vector<std::u16string> _words;
    std::vector<std::u16string> _nomatchWords;
    std::vector<std::u16string> _usedWords;
    std::vector<Placement> _grid;
};

} // namespace VELKO::Words
