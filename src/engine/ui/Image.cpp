/*
 * Turns a sprite, a fit and a fill into painter calls, and reports the rectangles used for bounds,
 * hit tests and opaque cover. SpriteRect lays the whole sprite over the object; Draw cuts that to
 * the filled part and picks the plain, cropped, sliced, tiled or sector path. Straight fills crop
 * rectangles, while round ones build triangles clipped to the sprite's trimmed part. Local y grows
 * upwards throughout.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace VELKO
{
REGISTER_COMPONENT(Image);

namespace
{
/// Draws as much of `part`, stretched over `rect`, as falls inside `shown`.
void DrawCropped(Painter& painter, const Sprite& sprite, const Rect& part, const Rect& rect, const Rect& shown)
{
    const Rect visible = rect.Intersection(shown);
    // This also keeps an empty rect out of the division below.
    if (visible.size.x <= 0 || visible.size.y <= 0)
        return;
    // Sprite units per unit of rect: a part 50 wide over a rect 100 wide gives 0.5, so hiding 20
    // on the left starts reading 10 into the part.
    const Vec2 scale = part.size / rect.size;
    painter.DrawSpritePart(sprite, {part.position + (visible.position - rect.position) * scale, visible.size * scale},
                           visible);
}

/// Where a ray from the centre leaves the unit square, at a fraction of a clockwise turn from the top.
Vec2 EdgePoint(float turn)
{
    const Vec2 ray = Rotated({0, 1}, -360 * turn);
    // Dividing by twice the larger component stretches the ray to the edge: an eighth of a turn
    // gives a ray of about (0.71, 0.71) and so the corner (1, 1).
    return Vec2(0.5f) + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
}

/// The part of a convex polygon on the side of `limit` that `inward` points to.
std::vector<Vec2> CutPolygon(const std::vector<Vec2>& polygon, Vec2 limit, Vec2 inward)
{
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i)
    {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = Dot(from - limit, inward);
        const float toDepth = Dot(to - limit, inward);
        if (fromDepth >= 0)
            kept.push_back(from);
        // An edge whose ends lie on different sides adds its crossing point: depths 3 and -1 put
        // it at 3 / 4 of the way. As the signs differ, the divisor is not zero.
        if ((fromDepth >= 0) != (toDepth >= 0))
            kept.push_back(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

/// Draws the part of the sprite inside a convex polygon given in fractions of `rect`.
void DrawPolygon(Painter& painter, const Sprite& sprite, const Rect& rect, std::vector<Vec2> polygon)
{
    const Sprite::Data& data = sprite.Get();
    const Rect trimmed =
        sprite ? Rect{data.trimmed.position / data.size, data.trimmed.size / data.size} : Rect{Vec2(0), Vec2(1)};
    // The texture coordinates span only the trimmed rectangle, so whatever lies outside it must go
    // before they are worked out. Each pass cuts the low and the high side of one axis.
    for (const Vec2 axis : {Vec2(1, 0), Vec2(0, 1)})
        polygon = CutPolygon(CutPolygon(polygon, trimmed.Min(), axis), trimmed.Max(), -axis);

    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    for (const Vec2 point : polygon)
    {
        // From the third point on, each closes a triangle with the first point and the one before
        // it: four points give 0 1 2 and 0 2 3. This needs a convex polygon, which the cuts
        // preserve.
        if (const int index = static_cast<int>(vertices.size()); index >= 2)
            indices.insert(indices.end(), {0, index - 1, index});
        vertices.push_back({rect.position + point * rect.size,
                            data.uv.position + (point - trimmed.position) / trimmed.size * data.uv.size});
    }
    painter.DrawMesh(data.texture.get(), vertices, indices);
}
} // namespace

void Image::Bind(Fields& fields)
{
    Graphic::Bind(fields);
    fields.Optional("sprite", _sprite);
    fields.Optional("fit", _fit);
    fields.Optional("fill", _fill);
    fields.Optional("fillAmount", _fillAmount);
    fields.Optional("borderScale", _borderScale);
    fields.Optional("opaque", _opaque);

    // An image with no size of its own and its anchors together takes the sprite's size, so the
    // sprite must have been read by now. Placed ignores the rectangle's size and needs none.
    const bool hasNoSize = Owner()->SizeDelta() == Vec2(0) && Owner()->AnchorMin() == Owner()->AnchorMax();
    if (hasNoSize && _fit != EImageFit::Placed)
        SetNativeSize();
}

void Image::SetNativeSize()
{
    if (_sprite)
        Owner()->SetSize(_sprite.Size());
}

Rect Image::SpriteRect() const
{
    const Rect rect = Owner()->LocalRect();
    if (!_sprite || _fit == EImageFit::Stretch || _fit == EImageFit::Tile)
        return rect;
    const Vec2 size = _sprite.Size();
    // The origin counts down from the top edge: with the top at 100, an origin of 10 and a height
    // of 30, the sprite spans 60 to 90.
    if (_fit == EImageFit::Placed)
        return {{rect.position.x + _sprite.Origin().x, rect.Max().y - _sprite.Origin().y - size.y}, size};

    const Vec2 ratio = rect.size / size;
    // A sprite of 50 by 50 in a rectangle of 200 by 100 has ratios 4 and 2, so Contain gives 100
    // by 100 and Cover 200 by 200.
    const Vec2 fitted = size * (_fit == EImageFit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
    // The pivot is the local origin, so it decides which way the picture leans: 0.5 centres it, 0
    // aligns it to the low edge.
    return {-Owner()->Pivot() * fitted, fitted};
}

Rect Image::LocalBounds() const
{
    if (_fit != EImageFit::Placed)
        return Owner()->LocalRect();
    // Placed draws at the sprite's own size, so the trimmed part needs an offset but no scale.
    const Rect& trimmed = _sprite.Get().trimmed;
    return {SpriteRect().position + trimmed.position, trimmed.size};
}

std::optional<Rect> Image::OpaqueRect() const
{
    const bool isWhole = _fill == EImageFill::None;
    const bool isOneQuad = _fit == EImageFit::Stretch || _fit == EImageFit::Contain || _fit == EImageFit::Cover;
    const Sprite::Border& border = _sprite.Get().border;
    // Plain colour needs no opaque flag, but a sprite does. A fill other than None gives no
    // answer, even when it is full.
    if (!isWhole || (_sprite && !_opaque))
        return std::nullopt;
    const Rect rect = SpriteRect();
    // A sliced sprite's corners may be round: only the part between its borders is sure to be filled.
    if (_fit == EImageFit::Stretch && border.low + border.high != Vec2(0))
    {
        const Vec2 room = rect.size / (border.low + border.high);
        // The same scale as in DrawSliced. The two must agree, or the rectangle would reach into
        // the corners.
        const float scale = std::min({_borderScale, room.x, room.y});
        const Vec2 middle = rect.size - (border.low + border.high) * scale;
        return middle.x > 0 && middle.y > 0 ? std::optional(Rect{rect.Min() + border.low * scale, middle})
                                            : std::nullopt;
    }
    if (!isOneQuad || border.low + border.high != Vec2(0))
        return std::nullopt;
    // Cover lets the sprite overhang the object, and only the part inside is drawn.
    const Rect shown = _fit == EImageFit::Cover ? Owner()->LocalRect().Intersection(rect) : rect;
    if (!_sprite)
        return shown;
    const Rect& trimmed = _sprite.Get().trimmed;
    const Vec2 scale = rect.size / _sprite.Size();
    return shown.Intersection({rect.position + trimmed.position * scale, trimmed.size * scale});
}

bool Image::Contains(Vec2 localPoint) const
{
    // A placed image is hit on its trimmed picture, without the hit padding.
    return _fit == EImageFit::Placed ? LocalBounds().Contains(localPoint) : Graphic::Contains(localPoint);
}

Rect Image::FilledPart(Rect rect, Vec2 least) const
{
    const Vec2 most = rect.size - least;
    // What to cut off, held back so that `least` remains: a width of 100 at amount 0.1 would lose
    // 90, but with a least of 30 it loses 70. If the rectangle is already smaller than `least`,
    // nothing is cut.
    const Vec2 missing{Clamp(rect.size.x * (1 - _fillAmount), 0.0f, std::max(0.0f, most.x)),
                       Clamp(rect.size.y * (1 - _fillAmount), 0.0f, std::max(0.0f, most.y))};
    if (_fill == EImageFill::Right || _fill == EImageFill::Left)
        rect.size.x -= missing.x;
    if (_fill == EImageFill::Up || _fill == EImageFill::Down)
        rect.size.y -= missing.y;
    // Left and Down grow from the far edge, so the rectangle also moves by what it lost.
    if (_fill == EImageFill::Left)
        rect.position.x += missing.x;
    if (_fill == EImageFill::Down)
        rect.position.y += missing.y;
    return rect;
}

void Image::Draw(Painter& painter)
{
    const Rect rect = SpriteRect();
    // Round fills stretch the sprite over the rectangle, without regard to border or tiling.
    if (_fill == EImageFill::Clockwise || _fill == EImageFill::Anticlockwise)
    {
        DrawSector(painter, rect);
        return;
    }

    // The exact filled part, empty at amount 0. A sliced sprite is laid out no smaller than its
    // borders and then cropped to this: 100 wide with borders of 30 at amount 0.1, it is laid out
    // 30 wide and shows 10.
    const Rect shown = FilledPart(_fit == EImageFit::Cover ? Owner()->LocalRect() : rect);
    const Sprite::Border& border = _sprite.Get().border;
    if (shown.size.x <= 0 || shown.size.y <= 0 || !painter.IsVisible(shown))
        return;
    if (!_sprite)
        painter.DrawSprite(_sprite, shown);
    else if (_fit == EImageFit::Tile)
        DrawTiled(painter, rect, shown);
    else if (_fit == EImageFit::Stretch && border.low + border.high != Vec2(0))
        DrawSliced(painter, FilledPart(rect, border.low + border.high), shown);
    else if (shown == rect)
        painter.DrawSprite(_sprite, rect);
    else
        DrawCropped(painter, _sprite, {Vec2(0), _sprite.Size()}, rect, shown);
}

void Image::DrawSliced(Painter& painter, const Rect& rect, const Rect& shown) const
{
    const auto [low, high] = _sprite.Get().border;
    const Vec2 size = _sprite.Size();

    // Corners that have no room shrink on both axes, so that round ones stay round.
    const Vec2 room = rect.size / (low + high);
    // An axis without a border divides by zero and gives infinity, which the minimum passes over.
    const float scale = std::min({_borderScale, room.x, room.y});
    // Cell n lies between lines n and n + 1. A sprite 30 wide with borders of 10 has lines at 0,
    // 10, 20 and 30; over a width of 100 at scale 1 they go to 0, 10, 90 and 100, so only the
    // middle stretches.
    const std::array from{Vec2(0), low, size - high, size};
    const std::array to{rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};

    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            const auto cell = [&](const std::array<Vec2, 4>& lines)
            {
                const Vec2 corner{lines[column].x, lines[row].y};
                return Rect{corner, Vec2(lines[column + 1].x, lines[row + 1].y) - corner};
            };
            // Where the borders meet, the seam between them is what stretches.
            constexpr float Seam = 0.01f;
            Rect part = cell(from);
            part.size = {std::max(part.size.x, Seam), std::max(part.size.y, Seam)};
            DrawCropped(painter, _sprite, part, cell(to), shown);
        }
    }
}

void Image::DrawTiled(Painter& painter, const Rect& rect, const Rect& shown) const
{
    const Vec2 tile = _sprite.Size();
    // Tiles start at the low corner and the last ones are cropped: tiles 100 wide over 250 make
    // three columns, the third showing 50.
    for (int row = 0; row * tile.y < rect.size.y; ++row)
    {
        for (int column = 0; column * tile.x < rect.size.x; ++column)
            DrawCropped(painter, _sprite, {Vec2(0), tile}, {rect.position + Vec2(column, row) * tile, tile}, shown);
    }
}

void Image::DrawSector(Painter& painter, const Rect& rect) const
{
    // Within an eighth of a turn the square's edge is straight.
    constexpr int Wedges = 8;
    const float direction = _fill == EImageFill::Clockwise ? 1 : -1;
    // An amount of 0.3 is 2.4 wedges, so three are drawn, the last from 0.25 to 0.3. An amount of
    // 0 draws none.
    for (int wedge = 0; wedge < _fillAmount * Wedges; ++wedge)
    {
        const float from = static_cast<float>(wedge) / Wedges;
        const float to = std::min(_fillAmount, static_cast<float>(wedge + 1) / Wedges);
        // Negative turns mirror the wedge for the anticlockwise fill. Each triangle is convex, as
        // DrawPolygon requires.
        DrawPolygon(painter, _sprite, rect, {Vec2(0.5f), EdgePoint(from * direction), EdgePoint(to * direction)});
    }
}
} // namespace VELKO
