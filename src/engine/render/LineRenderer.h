#pragma once

#include "engine/ui/Graphic.h"

namespace VELKO
{
/// A smooth line through points, with round ends and corners. Points and widths are in world units, or in the
/// object's own when `worldSpace` is off.
class LineRenderer : public Graphic
{
public:
    LineRenderer() { SetRaycastTarget(false); }

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) { _points = std::move(points); }
    void Clear() { _points.clear(); }
    void SetWidth(float start, float end);
    void SetWidth(float width) { SetWidth(width, width); }

    void Bind(Fields& fields) override;
    void Draw(Painter& painter) override;

private:
    std::vector<Vec2> _points;
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;
    bool _worldSpace = true;
};
} // namespace VELKO
