#include "engine/ui/RawImage.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace VELKO
{
REGISTER_COMPONENT(RawImage);

void RawImage::Bind(Fields& fields)
{
    Graphic::Bind(fields);
    fields.Optional("uv", _uv);
}

void RawImage::Draw(Painter& painter)
{
    if (_texture)
        painter.DrawQuad(_texture.get(), Owner()->LocalRect(),
                         {{_uv.position.x, 1 - _uv.position.y}, _uv.size * Vec2(1, -1)});
}
} // namespace VELKO
