#pragma once

#include "engine/render/DrawList.h"

namespace VELKO
{
class RenderTexture;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

/// A texture that cameras draw into. While there is no drawing context it keeps what was to be drawn,
/// and catches up once it is shown.
class RenderTexture : public Texture
{
public:
    using Texture::Texture;

    /// A clear texture from the pool; it returns there when the last pointer to it is dropped.
    static RenderTexturePtr Temporary(int width, int height);
    /// A temporary texture of the screen's size.
    static RenderTexturePtr Temporary();
    static void ReleasePool();

    void Draw(DrawList list);
    void Clear(Color color = {0, 0, 0, 0});
    /// Clear pixels when there is no drawing context.
    Bitmap ReadPixels() override;
    /// Once it was cleared to an opaque colour, or drawn with a list that fills it with opaque shapes.
    bool IsOpaque() const override { return _isOpaque; }

private:
    friend class Gpu;

    std::vector<DrawList> _pending;
    bool _isOpaque = false;
};
} // namespace VELKO
