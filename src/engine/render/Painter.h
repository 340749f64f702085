#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace VELKO
{
struct MeshVertex
{
    Vec2 position{0};
    Vec2 uv{0}; ///< from the texture's top left
    Color color;
};

struct LinePoint
{
    Vec2 position{0};
    float width = 1;
    Color color;
};

/// What a Graphic draws with. It starts in the graphic's local space, and multiplies every colour by the
/// graphic's own and by the alpha of the groups above it.
class Painter
{
public:
    /// The uv rectangle of a whole texture, from its bottom left corner.
    static constexpr Rect WholeTexture{{0, 1}, {1, -1}};

    Painter(DrawList& list, const Affine& worldToPixels) : _list(list), _worldToPixels(worldToPixels) {}

    /// `Affine()` draws in world space.
    void SetTransform(const Affine& toWorld) { _toPixels = _worldToPixels * toWorld; }
    void SetStyle(Color tint, float greyscale, bool additive);
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    float PixelsPerUnit() const;
    /// False when nothing inside the rectangle could show.
    bool IsVisible(const Rect& rect) const;

    /// A null texture, or an empty sprite, gives plain colour.
    void DrawQuad(Texture* texture, const Rect& rect, const Rect& uv = WholeTexture, Color color = {});
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color = {});
    /// Turned around its centre, as a particle is.
    void DrawSprite(const Sprite& sprite, Vec2 center, Vec2 size, float degrees, Color color = {});
    /// Stretches `part`, in the sprite's units from its bottom left, over `rect`.
    void DrawSpritePart(const Sprite& sprite, const Rect& part, const Rect& rect, Color color = {});
    /// `shapeArea`, in local units, is that of the whole shape when these triangles are only a piece of it, so that a
    /// large shape drawn piece by piece is batched as one drawn at once would be; by default, that of the triangles.
    void DrawMesh(Texture* texture, std::span<const MeshVertex> vertices, std::span<const int> indices,
                  float shapeArea = 0);
    /// With smooth edges, round ends and round corners.
    void DrawLine(std::span<const LinePoint> points);

private:
    Pixel Pack(Color color) const;
    void DrawStrip(std::span<const LinePoint> points);
    void DrawCap(const LinePoint& point, Vec2 outward);

    DrawList& _list;
    Affine _worldToPixels;
    Affine _toPixels;
    Color _tint;
    std::uint8_t _greyscale = 0;
    bool _additive = false;
};
} // namespace VELKO
