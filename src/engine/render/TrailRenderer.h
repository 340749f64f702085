#pragma once

#include "engine/ui/Graphic.h"

#include <deque>

namespace VELKO
{
/// A tapering, fading line along the way its object has lately come. Widths are in the canvas's units.
class TrailRenderer : public Graphic
{
public:
    TrailRenderer() { SetRaycastTarget(false); }

    void SetEmitting(bool emitting) { _emitting = emitting; }
    void Clear() { _samples.clear(); }

    void Bind(Fields& fields) override;
    void LateUpdate() override;
    void OnDisable() override { Clear(); }
    void Draw(Painter& painter) override;

private:
    struct Sample
    {
        Vec2 position;
        double time;
    };

    std::deque<Sample> _samples;
    float _time = 0.3f;
    float _width = 24;
    float _endWidth = 0;
    bool _emitting = true;
};
} // namespace VELKO
