#pragma once

#include "puzzle/crossword/ICrosswordGenerator.h"

#include <set>

namespace VELKO::Words
{

/// An alternative generator: grows the crossword from one random word, crossing each placed word in turn.
class CrosswordGenerator : public ICrosswordGenerator
{
public:
    struct Cell
    {
        static constexpr char16_t Empty = u'-';

        bool IsUsed = false;
        char16_t Value = Empty;
        /// The words through this cell in the order written, and the direction of each.
        WordList Words;
        std::vector<EWordDirection> WordsDirection;
    };

    /// Indexed [row][column].
    using Matrix = std::vector<std::vector<Cell>>;

    struct CellPosition
    {
        GridPoint Position;
        bool AvailableX = false;
        bool AvailableY = false;
    };

    CrossWordModel GenerateCrossWord(const WordList& words, int maxLength, int seed) override;

    /// A copy of the matrix with the word written along the row, or else down the column; nothing if neither fits.
    static std::optional<Matrix> FillMatrix(const Matrix& matrix, const CellPosition& start,
                                            const std::u16string& word);
    /// One line of text per row.
    static std::u16string FormatMatrixIntoUI(const Matrix& matrix);

private:
    /// Each letter, in the order met, with the words that contain it, once per occurrence.
    using WordsMap = std::vector<std::pair<char16_t, WordList>>;

    struct WordPosition
    {
        std::u16string Word;
        GridPoint Position;
    };

    static WordsMap GenerateWordsMap(const WordList& words, int maxWordLength);
    static std::optional<WordPosition> Init(Matrix& matrix, const WordsMap& wordsMap);
    static std::vector<WordPosition> FillFromStartPosition(Matrix& matrix, const WordPosition& walked,
                                                           const WordsMap& wordsMap, std::set<std::u16string>& used);
    static std::optional<WordPosition> CrossCell(Matrix& matrix, GridPoint cell, const WordsMap& wordsMap,
                                                 const std::set<std::u16string>& used);
    static CrossWordModel ReadModel(const Matrix& matrix);
};

} // namespace VELKO::Words
