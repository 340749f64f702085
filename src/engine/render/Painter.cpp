/*
 * Turns quads, sprites, meshes and lines in local space into vertices in target pixels, and
 * appends them to a draw list. Sprites end as quads; lines end as untextured meshes made of strips
 * and caps. Each draw first binds its texture, area and bounds to get a slot, then writes that
 * slot, the packed colour and the greyscale into its vertices. The transform and style are state
 * shared by all of these, so they must be set before a draw, and methods that swap the transform
 * put it back before they return.
 */
#include "engine/render/Painter.h"

#include <glm/common.hpp>

namespace VELKO
{
namespace
{
/// A line's corner is rounded when it turns by more than about 20 degrees, and mitred otherwise.
constexpr float SharpCornerCosine = 0.94f;
// Each segment of a half circle turns by 180 / 10 = 18 degrees.
constexpr int CapSegments = 10;
/// Lines fade out over one pixel.
constexpr float HalfFeather = 0.5f;

std::uint8_t ToByte(float fraction)
{
    // Adding a half before the cast rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(Clamp01(fraction) * 255 + 0.5f); // NOLINT(bugprone-incorrect-roundings)
}

Vec2 Perpendicular(Vec2 v)
{
    return {-v.y, v.x};
}

Vec2 Heading(const LinePoint& from, const LinePoint& to)
{
    return Normalized(to.position - from.position);
}

/// A line thinner than its feather is faded in place of narrowed.
Color CoreColor(const LinePoint& point)
{
    return point.color.WithAlpha(point.color.a * std::min(1.0f, point.width));
}

// Half the width less half the feather, so that the fade is centred on the line's true edge. A
// width of 4 gives a core of 1.5, and the fade runs from there to 2.5. At a width of 1 or less the
// core is 0 and only CoreColor still tells widths apart.
float CoreRadius(const LinePoint& point)
{
    return std::max(0.0f, point.width / 2 - HalfFeather);
}

/// The most texels that a pixel of a triangle spans along either axis of the target, as the GPU measures it to
/// choose among a texture's mip levels, from its corners in target pixels and in texels; 0 for one with no area.
float TexelsPerPixel(const std::array<Vec2, 3>& pixels, const std::array<Vec2, 3>& texels)
{
    const Vec2 e1 = pixels[1] - pixels[0];
    const Vec2 e2 = pixels[2] - pixels[0];
    const Vec2 f1 = texels[1] - texels[0];
    const Vec2 f2 = texels[2] - texels[0];
    const float det = e1.x * e2.y - e1.y * e2.x;
    if (det == 0)
        return 0;
    // The two vectors are the change in texels for one pixel along x and along y, solved from the
    // two edges. With pixel edges (10, 0) and (0, 10) and texel edges (20, 0) and (0, 40), det is
    // 100, the lengths are 2 and 4, and the result is 4.
    return std::max(Length((f1 * e2.y - f2 * e1.y) / det), Length((f2 * e1.x - f1 * e2.x) / det));
}

// Fills the band between two rows of vertices with two triangles per cell. Rows of 4 have 3 cells,
// so they add 18 indices. Both rows must hold their vertices in the same order.
void JoinRows(std::vector<int>& indices, int firstRow, int secondRow, int rowLength)
{
    for (int i = 0; i + 1 < rowLength; ++i)
    {
        const int a = firstRow + i;
        const int b = secondRow + i;
        indices.insert(indices.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
}
} // namespace

void Painter::SetStyle(Color tint, float greyscale, bool additive)
{
    _tint = tint;
    _greyscale = ToByte(greyscale);
    _additive = additive;
}

float Painter::PixelsPerUnit() const
{
    // Takes the longer of the two axes, so an object scaled unevenly gets the larger of its
    // scales.
    return std::sqrt(std::max(Dot(_toPixels.x, _toPixels.x), Dot(_toPixels.y, _toPixels.y)));
}

// Tests the upright box around the transformed rectangle against the current clip. A turned
// rectangle can therefore pass while its box alone overlaps the clip, but one that shows is not
// refused. Merely touching the clip's edge does not count. The absolute values let mirrored
// transforms and negative sizes work.
bool Painter::IsVisible(const Rect& rect) const
{
    const Vec2 center = _toPixels.Point(rect.Center());
    const float reachX = (std::abs(_toPixels.x.x * rect.size.x) + std::abs(_toPixels.y.x * rect.size.y)) / 2;
    const float reachY = (std::abs(_toPixels.x.y * rect.size.x) + std::abs(_toPixels.y.y * rect.size.y)) / 2;
    const PixelBox& clip = _list.CurrentState().clip;
    return reachX > 0 && reachY > 0 && center.x + reachX > clip.left && center.x - reachX < clip.right &&
           center.y + reachY > clip.bottom && center.y - reachY < clip.top;
}

Pixel Painter::Pack(Color color) const
{
    color = color * _tint;
    const float alpha = Clamp01(color.a);
    // Colour is premultiplied by alpha. With a white tint, red at half alpha packs to (128, 0, 0,
    // 128). Additive drawing writes (128, 0, 0, 0): under premultiplied blending, a zero alpha
    // adds the colour without dimming what lies behind.
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(_additive ? 0 : alpha)};
}

void Painter::DrawQuad(Texture* texture, const Rect& rect, const Rect& uv, Color color)
{
    // Tested before Bind, so that a quad outside the clip adds nothing to the list.
    if (!IsVisible(rect))
        return;
    const Vec2 corner = _toPixels.Point(rect.position);
    const Vec2 right = _toPixels.x * rect.size.x;
    const Vec2 up = _toPixels.y * rect.size.y;
    const Vec2 far = uv.Max();
    const Pixel packed = Pack(color);
    float texelsPerPixel = 0;
    if (texture && (texture->SamplingKind() & Texture::Mipmapped))
    {
        // The size of a uv rectangle may be negative, as in WholeTexture, where v runs downwards.
        const Vec2 texels = glm::abs(uv.size) * texture->Size();
        texelsPerPixel = std::max(texels.x / Length(right), texels.y / Length(up));
    }
    // The cross product of the two sides is the quad's area in pixels, which holds for turned and
    // skewed quads too.
    const std::uint8_t slot =
        _list.Bind(texture, std::abs(right.x * up.y - right.y * up.x), {rect, _toPixels}, texelsPerPixel);

    DrawList::Vertex* vertices = _list.AddQuad();
    vertices[0] = {corner.x, corner.y, uv.position.x, uv.position.y, packed, slot, _greyscale};
    vertices[1] = {corner.x + right.x, corner.y + right.y, far.x, uv.position.y, packed, slot, _greyscale};
    vertices[2] = {corner.x + right.x + up.x, corner.y + right.y + up.y, far.x, far.y, packed, slot, _greyscale};
    vertices[3] = {corner.x + up.x, corner.y + up.y, uv.position.x, far.y, packed, slot, _greyscale};
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color)
{
    if (!sprite)
    {
        DrawQuad(nullptr, rect, WholeTexture, color);
        return;
    }
    const Sprite::Data& data = sprite.Get();
    const Vec2 scale = rect.size / data.size;
    // Only the trimmed part has texels, so the quad shrinks to it and the sprite keeps its place.
    // With a size of 100, a trimmed part at 10 that is 50 wide, and a rectangle 200 wide, the quad
    // starts 20 in and is 100 wide.
    DrawQuad(data.texture.get(), {rect.position + data.trimmed.position * scale, data.trimmed.size * scale}, data.uv,
             color);
}

void Painter::DrawSprite(const Sprite& sprite, Vec2 center, Vec2 size, float degrees, Color color)
{
    // The turn is applied on the local side of the transform, so the sprite can be drawn as an
    // upright rectangle around the origin. The old transform is restored below for the draws that
    // follow.
    const Affine outer = std::exchange(_toPixels, _toPixels * Affine::From(center, degrees, Vec2(1)));
    DrawSprite(sprite, {size * -0.5f, size}, color);
    _toPixels = outer;
}

void Painter::DrawSpritePart(const Sprite& sprite, const Rect& part, const Rect& rect, Color color)
{
    const Sprite::Data& data = sprite.Get();
    // What was trimmed away has no texels, so only the overlap is drawn. If `part` spans 0 to 20,
    // the trimmed area starts at 10 and `rect` is 40 wide, the quad covers the last 20 of `rect`.
    const Rect shown = part.Intersection(data.trimmed);
    if (shown.size.x <= 0 || shown.size.y <= 0)
        return;
    const Vec2 scale = rect.size / part.size;
    const Vec2 uvPerUnit = data.uv.size / data.trimmed.size;
    DrawQuad(data.texture.get(), {rect.position + (shown.position - part.position) * scale, shown.size * scale},
             {data.uv.position + (shown.position - data.trimmed.position) * uvPerUnit, shown.size * uvPerUnit}, color);
}

void Painter::DrawMesh(Texture* texture, std::span<const MeshVertex> vertices, std::span<const int> indices,
                       float shapeArea)
{
    if (indices.empty())
        return;
    Vec2 low = vertices.front().position;
    Vec2 high = low;
    for (const MeshVertex& vertex : vertices)
    {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    // Noted before the sum below makes `shapeArea` positive, since the sampling check further down
    // still needs to know.
    const bool isWhole = shapeArea <= 0;
    if (isWhole)
    {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        {
            const Vec2 a = vertices[indices[i]].position;
            const Vec2 b = vertices[indices[i + 1]].position - a;
            const Vec2 c = vertices[indices[i + 2]].position - a;
            shapeArea += std::abs(b.x * c.y - b.y * c.x) / 2;
        }
    }
    // The determinant scales local area to pixel area: 2 pixels per unit on both axes make it 4
    // times as large.
    const float pixelsPerArea = std::abs(_toPixels.x.x * _toPixels.y.y - _toPixels.x.y * _toPixels.y.x);
    // Pieces of one shape may each need a different sampling, which would part their draws, so they keep the
    // texture's own.
    float texelsPerPixel = 0;
    if (texture && (texture->SamplingKind() & Texture::Mipmapped) && isWhole)
    {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        {
            std::array<Vec2, 3> pixels;
            std::array<Vec2, 3> texels;
            for (std::size_t k = 0; k < 3; ++k)
            {
                const MeshVertex& corner = vertices[indices[i + k]];
                pixels[k] = _toPixels.Point(corner.position);
                texels[k] = corner.uv * texture->Size();
            }
            // The most shrunken triangle decides for the whole mesh, which is bound once.
            texelsPerPixel = std::max(texelsPerPixel, TexelsPerPixel(pixels, texels));
        }
    }
    const std::uint8_t slot =
        _list.Bind(texture, shapeArea * pixelsPerArea, {Rect::FromCorners(low, high), _toPixels}, texelsPerPixel);
    DrawList::Vertex* target = _list.AddTriangles(vertices.size(), indices);
    for (const MeshVertex& vertex : vertices)
    {
        const Vec2 at = _toPixels.Point(vertex.position);
        *target++ = {at.x, at.y, vertex.uv.x, vertex.uv.y, Pack(vertex.color), slot, _greyscale};
    }
}

void Painter::DrawLine(std::span<const LinePoint> points)
{
    // Working in pixels keeps the feather one pixel wide at any scale.
    const float scale = PixelsPerUnit();
    std::vector<LinePoint> path;
    for (const LinePoint& point : points)
    {
        const Vec2 at = _toPixels.Point(point.position);
        // Points within half a pixel of the last one kept are dropped, as they would give no
        // dependable heading.
        if (path.empty() || Distance(at, path.back().position) > HalfFeather)
            path.push_back({at, point.width * scale, point.color});
    }
    if (path.size() < 2)
        return;

    // The path is already in pixels, so the strips and caps must be drawn without a transform. The
    // scale and the points above had to be worked out before this swap.
    const Affine outer = std::exchange(_toPixels, Affine());
    std::size_t begin = 0;
    DrawCap(path[0], Heading(path[1], path[0]));
    for (std::size_t i = 1; i < path.size(); ++i)
    {
        const Vec2 heading = Heading(path[i - 1], path[i]);
        const bool isLast = i + 1 == path.size();
        if (!isLast && Dot(heading, Heading(path[i], path[i + 1])) > SharpCornerCosine)
            continue;
        // A strip ends at a sharp corner or at the last point, and the next starts from that same
        // point. For A, B, C with a right angle at B, this draws a cap at A, strip A to B, a cap
        // at B, strip B to C and a cap at C. The cap at B fills the outside of the corner.
        DrawStrip(std::span(path).subspan(begin, i + 1 - begin));
        DrawCap(path[i], heading);
        begin = i;
    }
    _toPixels = outer;
}

// Builds one row of four vertices across the line at each point: clear, core, core, clear. For a
// width of 4 they lie at -2.5, -1.5, 1.5 and 2.5 pixels from the middle. At a bend the row follows
// the bisector of both headings and is not lengthened; as DrawLine splits at turns above about 20
// degrees, the line narrows there by less than 2%.
void Painter::DrawStrip(std::span<const LinePoint> points)
{
    constexpr int RowLength = 4;
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    const int count = static_cast<int>(points.size());
    for (int i = 0; i < count; ++i)
    {
        const LinePoint& point = points[i];
        const Vec2 heading =
            Heading(points[std::max(0, i - 1)], point) + Heading(point, points[std::min(count - 1, i + 1)]);
        const Vec2 side = Perpendicular(Normalized(heading));
        const Vec2 core = side * CoreRadius(point);
        const Vec2 edge = core + side * (2 * HalfFeather);
        vertices.push_back({.position = point.position - edge, .color = Color::Clear()});
        vertices.push_back({.position = point.position - core, .color = CoreColor(point)});
        vertices.push_back({.position = point.position + core, .color = CoreColor(point)});
        vertices.push_back({.position = point.position + edge, .color = Color::Clear()});
        if (i > 0)
            JoinRows(indices, (i - 1) * RowLength, i * RowLength, RowLength);
    }
    DrawMesh(nullptr, vertices, indices);
}

// Sweeps spokes through a half circle, from one side of the line through `outward` to the other,
// each with a centre, a core and a clear vertex. The centre is repeated for each spoke so that
// JoinRows can be used; one triangle of each inner cell then has no area. Radii match DrawStrip's,
// so the feathers meet.
void Painter::DrawCap(const LinePoint& point, Vec2 outward)
{
    constexpr int RowLength = 3;
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    for (int i = 0; i <= CapSegments; ++i)
    {
        const Vec2 spoke = Rotated(Perpendicular(outward), -180.0f * i / CapSegments);
        const Vec2 core = point.position + spoke * CoreRadius(point);
        vertices.push_back({.position = point.position, .color = CoreColor(point)});
        vertices.push_back({.position = core, .color = CoreColor(point)});
        vertices.push_back({.position = core + spoke * (2 * HalfFeather), .color = Color::Clear()});
        if (i > 0)
            JoinRows(indices, (i - 1) * RowLength, i * RowLength, RowLength);
    }
    DrawMesh(nullptr, vertices, indices);
}
} // namespace VELKO
