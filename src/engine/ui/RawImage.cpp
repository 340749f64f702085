/*
 * Draws a texture over the object's rectangle, whole or with its edges cut off to fit the shape.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace VELKO
{
REGISTER_COMPONENT(RawImage);

Rect RawImage::ShownPart() const
{
    const Vec2 area = Owner()->Size();
    // Sizes of zero are caught here because the aspects below divide by them.
    if (!_cover || !_texture || area.x <= 0 || area.y <= 0 || _texture->Size().x <= 0 || _texture->Size().y <= 0)
        return Painter::WholeTexture;
    const float areaAspect = area.x / area.y;
    const float textureAspect = _texture->Size().x / _texture->Size().y;
    const Vec2 part =
        textureAspect > areaAspect ? Vec2(areaAspect / textureAspect, 1) : Vec2(1, textureAspect / areaAspect);
    // The height is negative as y runs from top to bottom. A square texture on a 200 by 100 area
    // shows half its height, from 0.75 down to 0.25.
    return {{(1 - part.x) / 2, 1 - (1 - part.y) / 2}, {part.x, -part.y}};
}

void RawImage::Bind(Fields& fields)
{
    Graphic::Bind(fields);
    fields.Optional("cover", _cover);
}

void RawImage::Draw(Painter& painter)
{
    if (_texture)
        painter.DrawQuad(_texture.get(), Owner()->LocalRect(), ShownPart());
}

std::optional<Rect> RawImage::OpaqueRect() const
{
    return _texture && _texture->IsOpaque() ? std::optional(Owner()->LocalRect()) : std::nullopt;
}
} // namespace VELKO
