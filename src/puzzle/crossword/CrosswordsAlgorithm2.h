#pragma once

#include "puzzle/crossword/ICrosswordGenerator.h"

#include <string_view>

namespace VELKO::Words
{

/// The generator that the game uses. The seeds in the location files were chosen for it: any change to its choices
/// or to its draws means making the levels again.
class CrosswordsAlgorithm2 : public ICrosswordGenerator
{
public:
    /// The board size that the grid asks for, and how it searches for a level without a seed.
    static constexpr int GameBoardSize = 31;
    static constexpr int GameIterations = 50;
    static constexpr int GameSeedStep = 50;

    static inline bool EnableLogs = false;

    /// Prefers the layout with the most words, and among those square and small ones.
    std::optional<CrossWordModel> Generate(const WordList& words, int maxLength, int maxIterations, int step) override;
    CrossWordModel GenerateCrossWord(const WordList& words, int maxLength, int seed) override;

    /// Finds the first seed that lays out every word; the seed is -1 when there is none.
    bool TryGenerate(const WordList& words, int maxLength, int maxIterations, int step, int& seed);
    bool TryGenerateCrossWord(const WordList& words, int maxLength, int seed);

private:
    struct WordMatch
    {
        GridPoint start;
        EWordDirection direction = EWordDirection::Horizontal;
    };

    struct WordObj
    {
        std::u16string_view word;
        /// Pairs of equal letters with all other words, and with the placed ones.
        int totalMatches = 0;
        int effectiveMatches = 0;
        WordMatch wordMatch = {};

        int Length() const { return static_cast<int>(word.size()); }
    };

    void PrepareBoard(const WordList& words, int maxLength);
    bool PopulateBoard();
    bool AddWordToBoard();
    std::optional<std::size_t> ChooseFirstWord();
    std::optional<std::size_t> ChooseNextWord();
    void FindMatches(const WordObj& entry, std::vector<WordMatch>& matches);
    bool CanPlace(const WordObj& entry, WordMatch match, int crossingIndex);
    void Place(std::size_t bankIndex);
    bool CheckCrossedWords(const WordObj& word) const;

    bool IsOnBoard(int coordinate) const { return coordinate >= 0 && coordinate < _boardSize; }
    /// A cell outside the board fails the attempt.
    char16_t& CellAt(GridPoint cell);

    std::vector<WordObj> _wordBank;
    std::vector<WordObj> _wordsActive;
    /// The valid placements of the word chosen last, and room for those of the others.
    std::vector<WordMatch> _successfulMatches;
    std::vector<WordMatch> _otherMatches;
    std::vector<char16_t> _board;
    int _boardSize = 0;
    char16_t _outsideCell = 0;
    bool _hasLeftBoard = false;
};

} // namespace VELKO::Words
