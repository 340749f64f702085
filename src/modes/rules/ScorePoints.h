#pragma once

#include <map>

namespace VELKO::Modes
{
/// Points by word length in a level of the score rule; other lengths earn nothing. The level maker sets the targets
/// of those levels by the same table.
inline const std::map<int, int> ScorePoints{{2, 15}, {3, 20}, {4, 25}, {5, 30}, {6, 35}, {7, 40}, {8, 45}};

/// What a word of `length` letters earns.
inline int PointsOfLength(int length)
{
    const auto points = ScorePoints.find(length);
    return points == ScorePoints.end() ? 0 : points->second;
}
} // namespace VELKO::Modes
