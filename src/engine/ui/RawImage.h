#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace VELKO
{
/// Stretches a texture, such as a camera's picture, over its rectangle. Without one it shows nothing.
class RawImage : public Graphic
{
public:
    const TexturePtr& GetTexture() const { return _texture; }
    void SetTexture(TexturePtr texture) { _texture = std::move(texture); }

    void Draw(Painter& painter) override;
    std::optional<Rect> OpaqueRect() const override;

private:
    TexturePtr _texture;
};
} // namespace VELKO
