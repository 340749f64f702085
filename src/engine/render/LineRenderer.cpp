/*
 * Draws a line whose width runs evenly from a start to an end value. Each Draw rebuilds the
 * widened points from the stored ones and hands them to the painter.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace VELKO
{
REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Bind(Fields& fields)
{
    Graphic::Bind(fields);
    if (fields.Optional("width", _startWidth))
        _endWidth = _startWidth;
    // Read after `width`, which sets both ends, so that a tapering line can still give its far end
    // a width of its own.
    fields.Optional("endWidth", _endWidth);
    fields.Optional("worldSpace", _worldSpace);
}

void LineRenderer::SetWidth(float start, float end)
{
    _startWidth = start;
    _endWidth = end;
}

void LineRenderer::Draw(Painter& painter)
{
    std::vector<LinePoint> line;
    for (const Vec2 point : _points)
    {
        const float along = InverseLerp(0, _points.size() - 1, line.size());
        line.push_back({point, Lerp(_startWidth, _endWidth, along)});
    }
    if (_worldSpace)
        painter.SetTransform(Affine());
    painter.DrawLine(line);
}
} // namespace VELKO
