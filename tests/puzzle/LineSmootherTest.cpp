/*
 * Checks how LineSmoother turns a few points into a smooth line.
 */
#include "puzzle/wheel/LineSmoother.h"

#include <gtest/gtest.h>

namespace VELKO::Words
{
TEST(LineSmootherTest, PassesThroughEveryPointAndFillsOnlyLongGaps)
{
    std::vector<Vec2> line{{9, 9}};
    LineSmoother::SmoothLine({}, 0.15f, line);
    EXPECT_TRUE(line.empty());

    // The gap of 0.25 gets no extra point and the gap of 0.5 gets two, hence five in all.
    LineSmoother::SmoothLine({{0, 0}, {0.25f, 0}, {0.25f, 0.5f}}, 0.15f, line);
    ASSERT_EQ(line.size(), 5u);
    EXPECT_EQ(line[1], Vec2(0.25f, 0));
    EXPECT_EQ(line[4], Vec2(0.25f, 0.5f));
    EXPECT_GT(line[2].x, 0.25f) << "the line swings out around the corner";
    EXPECT_LT(line[2].y, line[3].y);
}
} // namespace VELKO::Words
