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
    /// The part shown, in fractions of the texture from its bottom left.
    void SetUvRect(const Rect& uv) { _uv = uv; }

    void Bind(Fields& fields) override;
    void Draw(Painter& painter) override;

private:
    TexturePtr _texture;
    Rect _uv{{0, 0}, {1, 1}};
};
} // namespace VELKO
