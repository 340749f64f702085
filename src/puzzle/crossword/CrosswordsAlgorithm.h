#pragma once

#include "puzzle/crossword/ICrosswordGenerator.h"

namespace VELKO::Words
{

/// An alternative generator: a scored random search on an endless board. A text may carry a clue: "WORD/clue".
class CrosswordsAlgorithm : public ICrosswordGenerator
{
public:
    using CrossedWord = CrossWordModel::CrossedWord;

    /// What CanAccept answers; all but a refusal add to the score of a position.
    static constexpr int Refused = -1;
    static constexpr int NoContact = 0;
    static constexpr int Crossing = 1;
    static constexpr int NearButApart = 2;

    static constexpr char16_t NoLetter = u'0';

    CrossWordModel GenerateCrossWord(const WordList& words, int maxLength, int seed) override;

    static int CanAccept(const CrossedWord& placed, const CrossedWord& candidate);
    static bool IsWordOverTile(const CrossedWord& word, GridPoint tile);
    static char16_t LetterOnTile(const CrossedWord& word, GridPoint tile);
    /// Throws for an index outside the word and for an unknown direction.
    static GridPoint TileAtWordPosition(const CrossedWord& word, int index);
    static std::vector<GridPoint> SimilarLetterTiles(const CrossedWord& word, char16_t letter);
};

} // namespace VELKO::Words
