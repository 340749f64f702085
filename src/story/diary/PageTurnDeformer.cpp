#include "story/diary/PageTurnDeformer.h"

#include <numbers>

namespace VELKO::Story
{
namespace
{
constexpr float Pi = std::numbers::pi_v<float>;
constexpr float EyeHeight = 4600;
/// Radians between the slopes at the spine and at the free edge, at the height of the turn.
constexpr float Curl = 2.3f;
/// The share of the width that lags behind the turn; the rest runs ahead.
constexpr float Lagging = 0.45f;
/// Radians by which the lower corner is ahead of the upper.
constexpr float Twist = 0.75f;
} // namespace

PageTurnDeformer::PageTurnDeformer(const Rect& sheet, float turn, float bend) : _eye(sheet.position + sheet.size * 0.5f)
{
    const float strain = bend * std::sin(Pi * turn);
    const float step = sheet.size.x / Columns;
    for (int row = 0; row <= Rows; ++row)
    {
        const float up = static_cast<float>(row) / Rows;
        Point point{{sheet.position.x, sheet.position.y + sheet.size.y * up}};
        for (int column = 0; column <= Columns; ++column)
        {
            const float along = static_cast<float>(column) / Columns;
            const float ahead = Curl * (along - Lagging) + Twist * along * (0.5f - up);
            point.slope = std::clamp(Pi * turn + strain * ahead, 0.0f, Pi);
            _points[row][column] = point;
            point.ground.x += step * std::cos(point.slope);
            point.height += step * std::sin(point.slope);
        }
    }
}

Vec2 PageTurnDeformer::Project(const Point& point) const
{
    return _eye + (point.ground - _eye) * (EyeHeight / (EyeHeight - point.height));
}
} // namespace VELKO::Story
