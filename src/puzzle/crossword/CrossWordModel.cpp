/*
 * Adds up the word lengths, giving 0 for a layout without words.
 */
#include "puzzle/crossword/CrossWordModel.h"

namespace VELKO::Words
{

int CrossWordModel::LettersCount() const
{
    int count = 0;
    for (const CrossedWord& word : CrossedWords)
        count += word.Size();
    return count;
}

} // namespace VELKO::Words
