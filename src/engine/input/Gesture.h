#pragma once

#include "engine/input/Handlers.h"
#include "engine/input/Input.h"

namespace VELKO
{
/// One pointer from its press to its release, and the events that this sends to widgets.
class Gesture
{
public:
    Gesture(int pointerId, Vec2 position, double time);

    int PointerId() const { return _event.pointerId; }
    Vec2 Position() const { return _event.position; }
    /// The swipe that the stroke makes if it ends at this time.
    std::optional<ESwipeDirection> Swipe(double time) const;
    /// For a pointer that is one of several, as in a pinch.
    void ForbidSwipe() { _maySwipe = false; }

    void Press();
    void MoveTo(Vec2 position);
    void Release(bool mayClick);

private:
    void CrossWidgets(Vec2 from, Vec2 to);
    void Drag();

    PointerEvent _event;
    double _pressTime;
    Handlers<IPointerHandler> _pressed;
    Handlers<IPointerHandler> _hovered;
    Handlers<IDragHandler> _dragged;
    bool _dragging = false;
    bool _maySwipe = true;
};
} // namespace VELKO
