/*
 * Sizes an object during layout, either to the preferred size that Layout::Measure reports or to a
 * fixed ratio of width to height.
 */
#include "engine/ui/Fitters.h"

#include "engine/scene/Fields.h"

namespace VELKO
{
REGISTER_COMPONENT(ContentFitter);
REGISTER_COMPONENT(AspectFitter);

void ContentFitter::Bind(Fields& fields)
{
    fields.Optional("width", _fits[0]);
    fields.Optional("height", _fits[1]);
}

void ContentFitter::Arrange(int axis)
{
    // Axis 0 is the width and 1 the height; an axis that is not fitted keeps its size.
    if (!_fits[axis])
        return;
    Vec2 size = Owner()->Size();
    size[axis] = Layout::Measure(Owner(), axis).preferred;
    Owner()->SetSize(size);
}

void AspectFitter::SetAspectRatio(float ratio)
{
    _ratio = ratio;
    MarkDirty();
}

void AspectFitter::Bind(Fields& fields)
{
    fields.Optional("mode", _mode);
    fields.Optional("ratio", _ratio);
}

void AspectFitter::Arrange(int)
{
    // The height comes from a division by the ratio, so an unusable one leaves the size alone.
    if (!std::isfinite(_ratio) || _ratio <= 0)
        return;
    const bool followsParent = _mode == EAspectMode::FitInParent || _mode == EAspectMode::EnvelopeParent;
    // Without a parent, the two parent modes fall back to the object's own size.
    const Vec2 room = (followsParent && Owner()->Parent() ? Owner()->Parent() : Owner())->Size();
    float width = room.x;
    switch (_mode)
    {
    // In a room of 400 by 200 with ratio 1.5, FitInParent gives 300 by 200 and EnvelopeParent 400
    // by about 267.
    case EAspectMode::FitInParent: width = std::min(room.x, room.y * _ratio); break;
    case EAspectMode::EnvelopeParent: width = std::max(room.x, room.y * _ratio); break;
    case EAspectMode::HeightControlsWidth: width = room.y * _ratio; break;
    case EAspectMode::WidthControlsHeight: break;
    }
    Owner()->SetSize({width, width / _ratio});
}
} // namespace VELKO
