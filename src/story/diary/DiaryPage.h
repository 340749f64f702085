#pragma once

#include "engine/Engine.h"

namespace VELKO::Story
{
/// A sheet of the book as the player sees it. Sheets share one parent and turn about their objects' pivots.
class IDiaryPage : public Graphic
{
public:
    IDiaryPage() { SetRaycastTarget(false); }

    /// How much each side is darkened, from 0 to 1.
    void SetShadows(float front, float back);
    /// The height in the stack of sheets.
    float Y() const { return _y; }
    void SetY(float y) { _y = y; }
    void SetStatus(bool on) { SetEnabled(on); }
    /// How far the sheet stands off the book, from 0 to 0.5.
    virtual float Lift() const { return 0; }
    /// Null brings the sheet's own picture back.
    void SetFrontTexture(TexturePtr texture) { _snapshot = std::move(texture); }

    void Bind(Fields& fields) override;

protected:
    Sprite Front() const { return _snapshot ? Sprite(_snapshot) : _front; }
    /// Whether its pictures fill the sheet with no clear pixel, as paper does; a snapshot shown on it must too.
    bool IsOpaque() const { return _opaque && (!_snapshot || _snapshot->IsOpaque()); }

    float _shadowFront = 0;
    float _shadowBack = 0;

private:
    Sprite _front;
    TexturePtr _snapshot;
    float _y = 0;
    bool _opaque = false;
};

/// A sheet that lies flat. Fields: front; opaque, for a picture with no clear pixel.
class DiaryPage : public IDiaryPage
{
public:
    void Draw(Painter& painter) override;
    std::optional<Rect> OpaqueRect() const override;
};

/// A sheet that bends as it turns, is lit by its slope and shades what lies under it.
/// Fields: back; bend, 0 for a stiff one; hinge, an object whose rotation turns it, for an animator to drive;
/// opaque, for pictures with no clear pixel.
class DiaryFlipPage : public IDiaryPage
{
public:
    /// From 0, lying on the right, to 1, lying on the left.
    float CurrentFlip() const;
    void SetCurrentFlip(float flip) { _flip = flip; }
    float Lift() const override { return std::min(CurrentFlip(), 1 - CurrentFlip()); }

    void Bind(Fields& fields) override;
    void LateUpdate() override;
    void Draw(Painter& painter) override;
    /// While it lies flat.
    std::optional<Rect> OpaqueRect() const override;

private:
    Sprite _back;
    float _bend = 1;
    Ref<GameObject> _hinge;
    float _flip = 0;
};
} // namespace VELKO::Story
