#pragma once

#include "puzzle/crossword/CrossWordModel.h"
#include "puzzle/crossword/WordOrder.h"

#include <map>

namespace VELKO
{
/// What a player reads in a layout: every run of two or more letters, across and down, in the order of SortedWords.
/// A cell that two words disagree about reads as '#'.
inline std::vector<std::u16string> ReadRuns(const Words::CrossWordModel& model)
{
    std::map<Words::GridPoint, char16_t> cells;
    for (const auto& word : model.CrossedWords)
    {
        for (int i = 0; i < word.Size(); ++i)
        {
            const auto cell = cells.try_emplace(word.StartingPosition.Moved(word.WordDirection, i), word.Word[i]).first;
            if (cell->second != word.Word[i])
                cell->second = u'#';
        }
    }

    std::vector<std::u16string> runs;
    for (const auto& [start, letter] : cells)
    {
        for (auto direction : {Words::EWordDirection::Horizontal, Words::EWordDirection::Vertical})
        {
            if (cells.contains(start.Moved(direction, -1)))
                continue;
            std::u16string run;
            for (auto cell = start; cells.contains(cell); cell = cell.Moved(direction, 1))
                run += cells.at(cell);
            if (run.size() > 1)
                runs.push_back(run);
        }
    }
    return Words::SortedWords(runs);
}

/// The number of columns or of rows, whichever is larger.
inline int LongerSide(const Words::CrossWordModel& model)
{
    int side = 0;
    for (const auto& first : model.CrossedWords)
    {
        for (const auto& last : model.CrossedWords)
        {
            const Words::GridPoint end = last.EndPosition().Moved(last.WordDirection, -1);
            side = std::max({side, end.x - first.StartingPosition.x + 1, end.y - first.StartingPosition.y + 1});
        }
    }
    return side;
}
} // namespace VELKO
