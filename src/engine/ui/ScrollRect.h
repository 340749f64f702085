#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/ScrollMotion.h"

namespace VELKO
{
/// Moves its content inside a viewport by dragging and by the mouse wheel. It clips nothing: that takes a mask.
class ScrollRect : public Component, public IDragHandler, public IScrollHandler
{
public:
    /// Raised with the normalized position, after the updates of a frame in which the content moved.
    Event<Vec2> onValueChanged;

    GameObject* Content() const { return _content; }
    /// The own object unless another is bound.
    GameObject* Viewport() const { return _viewport ? _viewport.Get() : Owner(); }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool scrolls) { _horizontal = scrolls; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool scrolls) { _vertical = scrolls; }
    /// The share of its speed that free-running content still has after a second.
    float DecelerationRate() const { return _motion.decelerationRate; }

    /// (0, 0) shows the content's lower left corner, (1, 1) its upper right one.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }

    /// Of the content's anchored position, per second.
    Vec2 Velocity() const { return _velocity; }
    void StopMovement();
    bool IsDragging() const { return _dragging; }

    void Bind(Fields& fields) override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

private:
    bool Scrolls(int axis) const { return axis == 0 ? _horizontal : _vertical; }
    /// The anchored positions of the content between which it covers the viewport.
    ScrollRange Range(int axis) const;
    void SetNormalizedPosition(int axis, float position);

    Ref<GameObject> _content;
    Ref<GameObject> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    float _wheelStep = 160;
    ScrollMotion _motion;

    bool _dragging = false;
    int _dragPointerId = 0;
    Vec2 _dragStartPointer{0};
    Vec2 _dragStartPosition{0};
    Vec2 _velocity{0};
    /// What the wheel has asked for and the content has yet to glide.
    Vec2 _wheelDistance{0};
    Vec2 _lastPosition{0};
};
} // namespace VELKO
