/*
 * Searches for a layout by calling GenerateCrossWord with the seeds 0, step, 2 * step and so on,
 * and falls back on the best partial one.
 */
#include "puzzle/crossword/ICrosswordGenerator.h"

namespace VELKO::Words
{

std::optional<CrossWordModel> ICrosswordGenerator::Generate(const WordList& words, int maxLength, int maxIterations,
                                                            int step)
{
    std::optional<CrossWordModel> best;
    for (int attempt = 0; attempt < maxIterations; ++attempt)
    {
        CrossWordModel model = GenerateCrossWord(words, maxLength, attempt * step);
        if (model.CrossedWords.empty())
            continue;
        if (model.CrossedWords.size() == words.size())
            return model;
        // Either more words or more letters is enough to replace the best; on a tie the earlier
        // seed stays.
        if (!best || model.CrossedWords.size() > best->CrossedWords.size() ||
            model.LettersCount() > best->LettersCount())
            best = std::move(model);
    }
    return best;
}

} // namespace VELKO::Words
