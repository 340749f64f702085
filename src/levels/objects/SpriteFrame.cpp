/*
 * Turns a sprite's origin and size into anchor offsets when its object is created.
 */
#include "levels/objects/SpriteFrame.h"

namespace VELKO::Levels
{
REGISTER_COMPONENT(SpriteFrame);

void SpriteFrame::OnCreate()
{
    constexpr Vec2 TopLeft{0, 1};
    const Vec2 corner = _sprite.Origin();
    const Vec2 size = _sprite.Size();
    Owner()->SetAnchors(TopLeft, TopLeft);
    // Origin {10, 20} and size {100, 50} give {10, -70} and {110, -20}, as y is negated.
    Owner()->SetOffsets({corner.x, -corner.y - size.y}, {corner.x + size.x, -corner.y});
}
} // namespace VELKO::Levels
