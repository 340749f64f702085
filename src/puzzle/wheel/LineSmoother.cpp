/*
 * Treats x and y as two separate curves over the point's index, so input point i lies at time i,
 * and samples both between the points. The input points themselves are copied unchanged.
 */
#include "puzzle/wheel/LineSmoother.h"

#include "foundation/helpers/CollectionExtensions.h"

namespace VELKO::Words
{
void LineSmoother::SmoothLine(const std::vector<Vec2>& inputPoints, float segmentSize, std::vector<Vec2>& lineSegments)
{
    AnimationCurve curveX;
    AnimationCurve curveY;
    for (int i = 0; i < Count(inputPoints); ++i)
    {
        curveX.AddKey(i, inputPoints[i].x);
        curveY.AddKey(i, inputPoints[i].y);
    }
    curveX.SmoothAllTangents();
    curveY.SmoothAllTangents();

    lineSegments.clear();
    for (int i = 0; i < Count(inputPoints); ++i)
    {
        lineSegments.push_back(inputPoints[i]);
        if (!HasIndex(inputPoints, i + 1) || segmentSize <= 0)
            continue;
        // Points 1 apart with a segment size of 0.3 give 3 segments and two added points, at i +
        // 1/3 and i + 2/3. Below two segment sizes nothing is added.
        const int segments = static_cast<int>(Distance(inputPoints[i], inputPoints[i + 1]) / segmentSize);
        for (int step = 1; step < segments; ++step)
        {
            const float time = i + static_cast<float>(step) / segments;
            lineSegments.emplace_back(curveX.Evaluate(time), curveY.Evaluate(time));
        }
    }
}
} // namespace VELKO::Words
