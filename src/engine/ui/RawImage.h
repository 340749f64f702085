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
    /// The part of the texture drawn, in the painter's texture coordinates, where the whole is `WholeTexture`.
    Rect ShownPart() const;

    void Bind(Fields& fields) override;
    void Draw(Painter& painter) override;
    std::optional<Rect> OpaqueRect() const override;

private:
    TexturePtr _texture;
    /// Keeps the texture's proportions by leaving out its edges: a still of the window, taken before the window
    /// changed its size, would otherwise be squeezed.
    bool _cover = false;
};
} // namespace VELKO
