#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace VELKO
{
class Canvas;
class Painter;

/// Anything that is drawn. It needs a Canvas on its object or above; parents are drawn before their children.
class Graphic : public Component
{
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// A second factor on the colour, for a widget's pressed or disabled look.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    /// From 0 for full colour to 1.
    float Greyscale() const { return _greyscale; }
    void SetGreyscale(float amount) { _greyscale = amount; }
    /// Adds light instead of covering what is behind.
    bool IsAdditive() const { return _additive; }
    void SetAdditive(bool additive) { _additive = additive; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    /// Emits the geometry. It must not change the scene, and is not called while nothing is drawn.
    virtual void Draw(Painter& painter) = 0;
    /// The local rectangle that a player would say it takes up.
    virtual Rect LocalBounds() const;
    /// A local rectangle that it paints whole, with no clear pixel, at full alpha; none where it cannot say.
    /// Nothing is drawn beneath a graphic that covers its whole target so.
    virtual std::optional<Rect> OpaqueRect() const { return std::nullopt; }
    /// Whether a pointer at this local point is on the graphic.
    virtual bool Contains(Vec2 localPoint) const;
    /// For layouts: the size at which the content is neither squeezed nor cut.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight(float /*width*/) const { return 0; }

    void Bind(Fields& fields) override;
    EDrawRole DrawRole() const final { return EDrawRole::Graphic; }

private:
    Color _color;
    Color _tint;
    Vec2 _hitPadding{0};
    float _greyscale = 0;
    bool _additive = false;
    bool _raycastTarget = true;
};
} // namespace VELKO
