#pragma once

#include "engine/Engine.h"

namespace VELKO::Words
{
struct LineSmoother
{
    /// Fills `lineSegments` with a smooth curve through the points, in steps of about `segmentSize`.
    static void SmoothLine(const std::vector<Vec2>& inputPoints, float segmentSize, std::vector<Vec2>& lineSegments);
};
} // namespace VELKO::Words
