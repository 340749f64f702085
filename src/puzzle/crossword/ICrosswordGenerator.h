#pragma once

#include "puzzle/crossword/CrossWordModel.h"

#include <optional>

namespace VELKO::Words
{

/// Lays words out on a board of maxLength by maxLength cells. Every attempt re-seeds the shared random generator.
class ICrosswordGenerator
{
public:
    using WordList = std::vector<std::u16string>;

    virtual ~ICrosswordGenerator() = default;

    /// The best of the attempts with the seeds 0, step, 2 * step, ...; nothing when none placed a word.
    /// Unless overridden, the first attempt that holds every word is the best.
    virtual std::optional<CrossWordModel> Generate(const WordList& words, int maxLength, int maxIterations, int step);

    /// One attempt. It may hold fewer words than were given, or none.
    virtual CrossWordModel GenerateCrossWord(const WordList& words, int maxLength, int seed) = 0;
};

} // namespace VELKO::Words
