/*
 * Records where the object has been and draws that path as a line that changes width and fades
 * with age. LateUpdate drops old samples and adds one when the object has moved; Draw only reads
 * them.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace VELKO
{
REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Bind(Fields& fields)
{
    Graphic::Bind(fields);
    fields.Optional("time", _time);
    fields.Optional("width", _width);
    fields.Optional("endWidth", _endWidth);
    fields.Optional("emitting", _emitting);
}

void TrailRenderer::LateUpdate()
{
    // Samples are in order of time, so the first one young enough ends the search.
    while (!_samples.empty() && Time::Now() - _samples.front().time > _time)
        _samples.pop_front();
    const Vec2 position = Owner()->Position();
    if (_emitting && (_samples.empty() || _samples.back().position != position))
        _samples.push_back({position, Time::Now()});
}

void TrailRenderer::Draw(Painter& painter)
{
    const float unit = std::abs(Canvas::RootOf(Owner())->Owner()->LossyScale().x);
    std::vector<LinePoint> line;
    for (const Sample& sample : _samples)
    {
        const float age = InverseLerp(0, _time, static_cast<float>(Time::Now() - sample.time));
        // With the default values, a sample 0.15 seconds old is 12 units wide at half alpha.
        line.push_back({sample.position, Lerp(_width, _endWidth, age) * unit, Color::White().WithAlpha(1 - age)});
    }
    // The samples are world positions already, so the object's own transform must not apply again.
    painter.SetTransform(Affine());
    painter.DrawLine(line);
}
} // namespace VELKO
