#include "story/diary/DiaryPage.h"

#include "engine/render/Painter.h"
#include "story/diary/PageTurnDeformer.h"

namespace VELKO::Story
{
REGISTER_COMPONENT(DiaryPage);
REGISTER_COMPONENT(DiaryFlipPage);

namespace
{
using Deformer = PageTurnDeformer;

constexpr float HalfTurnDegrees = 180;
/// How much darker paper is when it stands on edge.
constexpr float SlopeShade = 0.17f;
/// The light comes from the left: this is the length of a shadow per unit of height.
constexpr float ShadowReach = 0.3f;
constexpr float ShadowSoftness = 0.28f;
constexpr float ShadowAlpha = 0.24f;
/// A cast shadow has its full strength from this lift on.
constexpr float FullShadowLift = 0.06f;
constexpr Color ShadowColor{0.42f, 0.2f, 0.04f, 1};
constexpr int QuadIndices[] = {0, 1, 2, 0, 2, 3};

/// Paper turns warm rather than grey in the shade.
Color Shaded(float shadow)
{
    return {1 - shadow * 0.85f, 1 - shadow, 1 - shadow * 1.2f, 1};
}

Color Shadow(float alpha)
{
    return {ShadowColor.r, ShadowColor.g, ShadowColor.b, alpha};
}

bool IsFaceUp(const std::array<MeshVertex, 4>& quad)
{
    const Vec2 rising = quad[2].position - quad[0].position;
    const Vec2 falling = quad[3].position - quad[1].position;
    return rising.x * falling.y >= rising.y * falling.x;
}

/// A band from the spine to a soft edge, which ends with the sheet underneath.
void DrawCastShadow(Painter& painter, const Deformer& shape, float width, float alpha)
{
    constexpr int Stops = 3;
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    for (int row = 0; row <= Deformer::Rows; ++row)
    {
        float reach = 0;
        for (int column = 0; column <= Deformer::Columns; ++column)
            reach = std::max(reach, shape.At(column, row).ground.x + shape.At(column, row).height * ShadowReach);
        const float blur = 1 + shape.At(Deformer::Columns, row).height * ShadowSoftness;
        for (const float stop : {0.0f, reach - blur, reach + blur})
        {
            const float x = std::clamp(stop, 0.0f, width);
            const float depth = std::clamp((reach + blur - x) / (2 * blur), 0.0f, 1.0f);
            vertices.push_back({{x, shape.At(0, row).ground.y}, Vec2(0), Shadow(alpha * depth)});
        }
        for (int at = (row - 1) * Stops; row > 0 && at < row * Stops - 1; ++at)
            indices.insert(indices.end(), {at, at + 1, at + Stops + 1, at, at + Stops + 1, at + Stops});
    }
    painter.DrawMesh(nullptr, vertices, indices);
}
} // namespace

void IDiaryPage::Bind(Fields& fields)
{
    Graphic::Bind(fields);
    fields.Required("front", _front);
    fields.Optional("opaque", _opaque);
}

void IDiaryPage::SetShadows(float front, float back)
{
    _shadowFront = front;
    _shadowBack = back;
}

void DiaryPage::Draw(Painter& painter)
{
    painter.DrawSprite(Front(), Owner()->LocalRect(), Shaded(_shadowFront));
}

std::optional<Rect> DiaryPage::OpaqueRect() const
{
    return IsOpaque() ? std::optional(Owner()->LocalRect()) : std::nullopt;
}

void DiaryFlipPage::Bind(Fields& fields)
{
    IDiaryPage::Bind(fields);
    fields.Required("back", _back);
    fields.Optional("bend", _bend);
    fields.Optional("hinge", _hinge);
}

float DiaryFlipPage::CurrentFlip() const
{
    return std::clamp(_hinge ? _hinge->Rotation() / HalfTurnDegrees : _flip, 0.0f, 1.0f);
}

std::optional<Rect> DiaryFlipPage::OpaqueRect() const
{
    const float flip = CurrentFlip();
    if (!IsOpaque() || (flip != 0 && flip != 1))
        return std::nullopt;
    const Rect sheet = Owner()->LocalRect();
    if (flip == 0)
        return sheet;
    // Mirrored about the spine, its left edge.
    return Rect::FromCorners({2 * sheet.Min().x - sheet.Max().x, sheet.Min().y}, {sheet.Min().x, sheet.Max().y});
}

void DiaryFlipPage::LateUpdate()
{
    // A cover lies on top of the shut book, and under the open one.
    if (_hinge)
        SetY(CurrentFlip() < 0.5f ? 1 : -1);
}

void DiaryFlipPage::Draw(Painter& painter)
{
    const Rect sheet = Owner()->LocalRect();
    const Deformer shape(sheet, CurrentFlip(), _bend);
    if (Lift() > 0)
        DrawCastShadow(painter, shape, sheet.size.x, ShadowAlpha * std::min(1.0f, Lift() / FullShadowLift));

    const Sprite front = Front();
    const float sheetArea = sheet.size.x * sheet.size.y;
    // The paper only rises from the spine outwards, so this order draws the nearer parts last.
    for (int column = 0; column < Deformer::Columns; ++column)
    {
        for (int row = 0; row < Deformer::Rows; ++row)
        {
            const Vec2Int corners[] = {{column, row}, {column + 1, row}, {column + 1, row + 1}, {column, row + 1}};
            std::array<MeshVertex, 4> quad;
            for (std::size_t i = 0; i < quad.size(); ++i)
                quad[i].position = shape.Project(shape.At(corners[i].x, corners[i].y));

            const bool isFaceUp = IsFaceUp(quad);
            const Sprite::Data& side = (isFaceUp ? front : _back).Get();
            for (std::size_t i = 0; i < quad.size(); ++i)
            {
                const float steepness = std::sin(shape.At(corners[i].x, corners[i].y).slope);
                quad[i].uv =
                    side.uv.position + side.uv.size * Vec2(corners[i]) / Vec2(Deformer::Columns, Deformer::Rows);
                quad[i].color = Shaded((isFaceUp ? _shadowFront : _shadowBack) + SlopeShade * steepness * steepness);
            }
            painter.DrawMesh(side.texture.get(), quad, QuadIndices, sheetArea);
        }
    }
}
} // namespace VELKO::Story
