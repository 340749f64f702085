/*
 * Reads the fields that graphics share, and bases the default bounds and hit test on the object's
 * rectangle.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace VELKO
{
void Graphic::Bind(Fields& fields)
{
    fields.Optional("color", _color);
    // Read after the colour, so that it overrides the colour's own alpha.
    fields.Optional("alpha", _color.a);
    fields.Optional("greyscale", _greyscale);
    fields.Optional("additive", _additive);
    fields.Optional("raycastTarget", _raycastTarget);
    fields.Optional("hitPadding", _hitPadding);
}

Rect Graphic::LocalBounds() const
{
    return Owner()->LocalRect();
}

bool Graphic::Contains(Vec2 localPoint) const
{
    const Rect rect = Owner()->LocalRect();
    // The padding counts on both sides: 10 makes a width of 100 take hits over 120.
    return Rect{rect.position - _hitPadding, rect.size + _hitPadding * 2.0f}.Contains(localPoint);
}
} // namespace VELKO
