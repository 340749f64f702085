#pragma once

#include "engine/core/Enum.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace VELKO
{
/// Stretch keeps the sprite's border, if it has one. Contain and Cover keep its proportions: the first shows all of
/// it, the second crops it to fill the rectangle. Placed ignores the rectangle's size and draws the sprite where its
/// viewBox says, counted from the rectangle's top left corner.
VELKO_ENUM(EImageFit, int, Stretch, Contain, Cover, Tile, Placed);
/// The way a partly filled image grows; the round ones start at the top. A sprite with a border keeps both its ends.
VELKO_ENUM(EImageFill, int, None, Right, Left, Up, Down, Clockwise, Anticlockwise);

/// A sprite, or plain colour without one.
class Image : public Graphic
{
public:
    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    void SetSprite(std::string_view name) { _sprite = Sprite::Load(name); }
    void SetFill(EImageFill fill) { _fill = fill; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    /// Gives the object the sprite's size.
    void SetNativeSize();
    /// The local rectangle that the whole sprite is laid over.
    Rect SpriteRect() const;

    void Bind(Fields& fields) override;
    void Draw(Painter& painter) override;
    Rect LocalBounds() const override;
    std::optional<Rect> OpaqueRect() const override;
    bool Contains(Vec2 localPoint) const override;
    float PreferredWidth() const override { return _sprite.Size().x; }
    float PreferredHeight(float /*width*/) const override { return _sprite.Size().y; }

private:
    Rect FilledPart(Rect rect, Vec2 least = Vec2(0)) const;
    void DrawSliced(Painter& painter, const Rect& rect, const Rect& shown) const;
    void DrawTiled(Painter& painter, const Rect& rect, const Rect& shown) const;
    void DrawSector(Painter& painter, const Rect& rect) const;

    Sprite _sprite;
    EImageFit _fit = EImageFit::Stretch;
    EImageFill _fill = EImageFill::None;
    float _fillAmount = 1;
    float _borderScale = 1;
    /// The sprite has no clear pixel, which is not known before its page is read.
    bool _opaque = false;
};
} // namespace VELKO
