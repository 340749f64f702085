#include "engine/ui/RawImage.h"

#include "engine/render/Painter.h"
#include "engine/scene/GameObject.h"

namespace VELKO
{
REGISTER_COMPONENT(RawImage);

void RawImage::Draw(Painter& painter)
{
    if (_texture)
        painter.DrawQuad(_texture.get(), Owner()->LocalRect());
}

std::optional<Rect> RawImage::OpaqueRect() const
{
    return _texture && _texture->IsOpaque() ? std::optional(Owner()->LocalRect()) : std::nullopt;
}
} // namespace VELKO
