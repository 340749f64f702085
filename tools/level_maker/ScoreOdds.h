#pragma once

#include "modes/rules/ScorePoints.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace VELKO::LevelMaker
{
/// What the words spelled in `moves` moves earn, for each set of that many words, greatest first. Every order of the
/// words spells one such set first, and each set equally often, so these are the odds of a player who picks at random.
inline std::vector<int> PointsOfMoves(const std::vector<std::u16string>& words, int moves)
{
    const int count = static_cast<int>(words.size());
    moves = std::clamp(moves, 0, count);
    std::vector<int> sums;
    std::vector<bool> isSpelled(count, false);
    std::fill(isSpelled.begin(), isSpelled.begin() + moves, true);
    do
    {
        int sum = 0;
        for (int i = 0; i < count; ++i)
            sum += isSpelled[i] ? Modes::PointsOfLength(static_cast<int>(words[i].size())) : 0;
        sums.push_back(sum);
    } while (std::prev_permutation(isSpelled.begin(), isSpelled.end()));
    std::ranges::sort(sums, std::greater{});
    return sums;
}

/// The share of the sets that reach the target.
inline double ShareReaching(const std::vector<int>& sums, int target)
{
    const auto reaching = std::ranges::count_if(sums, [target](int sum) { return sum >= target; });
    return sums.empty() ? 0 : static_cast<double>(reaching) / static_cast<double>(sums.size());
}
} // namespace VELKO::LevelMaker
