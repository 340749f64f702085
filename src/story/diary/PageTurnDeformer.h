#pragma once

#include "engine/Engine.h"

namespace VELKO::Story
{
/// Bends a sheet about its spine, the line x = 0. The free edge leads, and its lower corner most of all.
class PageTurnDeformer
{
public:
    static constexpr int Columns = 28;
    static constexpr int Rows = 12;

    struct Point
    {
        /// On the table, and above it.
        Vec2 ground{0};
        float height = 0;
        /// Of the paper against the table, in radians: 0 face up, pi face down.
        float slope = 0;
    };

    /// `sheet` is where it lies at a turn of 0; at 1 it lies mirrored on the left.
    PageTurnDeformer(const Rect& sheet, float turn, float bend);

    /// Columns count from the spine and rows from the bottom, both up to and including their number.
    const Point& At(int column, int row) const { return _points[row][column]; }
    /// Where an eye above the middle of the sheet sees a point.
    Vec2 Project(const Point& point) const;

private:
    Vec2 _eye;
    std::array<std::array<Point, Columns + 1>, Rows + 1> _points;
};
} // namespace VELKO::Story
