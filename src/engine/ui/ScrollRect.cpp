/*
 * Turns drags and wheel turns into the content's anchored position. While a drag lasts, OnDrag
 * moves the content and LateUpdate only measures its speed; otherwise LateUpdate glides out the
 * wheel's distance first and lets the content coast once none is left. The limits come from Range,
 * which measures the rectangles anew at each call. LateUpdate also raises the event by comparing
 * with the position of the frame before, so moves made by code are reported there too.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace VELKO
{
REGISTER_COMPONENT(ScrollRect);

namespace
{
constexpr float WheelGlideSeconds = 0.07f;
constexpr float SmallestGlide = 0.5f;
/// Below this, a difference in position is rounding error.
constexpr float Tolerance = 0.01f;

/// The rectangle of `object` in the local space of `space`; one above it may be scaled to nothing.
Rect RectIn(const GameObject* object, const GameObject* space)
{
    // Only an object outside `space` needs the inverse of a world matrix, which a zero scale
    // further up would rule out. The loop climbs from parent to parent and needs none.
    if (!object->IsChildOf(space))
        return (space->LocalToWorld().Inverse() * object->LocalToWorld()).Bounds(object->LocalRect());
    Rect rect = object->LocalRect();
    for (; object != space; object = object->Parent())
        rect = Affine::From(object->LocalPosition(), object->Rotation(), object->LocalScale()).Bounds(rect);
    return rect;
}
} // namespace

// Runs against the anchored position: in a range of -300 to 0, position -75 gives 0.25. An axis
// without room to scroll gives 0.
Vec2 ScrollRect::NormalizedPosition() const
{
    Vec2 normalized(0);
    for (int axis = 0; _content && axis < 2; ++axis)
        if (const ScrollRange range = Range(axis); range.max - range.min > Tolerance)
            normalized[axis] = (range.max - _content->AnchoredPosition()[axis]) / (range.max - range.min);
    return normalized;
}

void ScrollRect::SetNormalizedPosition(Vec2 position)
{
    SetNormalizedPosition(0, position.x);
    SetNormalizedPosition(1, position.y);
}

void ScrollRect::SetNormalizedPosition(int axis, float position)
{
    if (!_content || !std::isfinite(position))
        return;
    Layout::Step();
    const ScrollRange range = Range(axis);
    Vec2 anchored = _content->AnchoredPosition();
    // Unclamped, so a share outside 0 to 1 puts the content past an end.
    const float wanted = LerpUnclamped(range.max, range.min, position);
    if (std::abs(wanted - anchored[axis]) <= Tolerance)
        return;
    anchored[axis] = wanted;
    _content->SetAnchoredPosition(anchored);
    _velocity[axis] = _wheelDistance[axis] = 0;
}

void ScrollRect::StopMovement()
{
    _velocity = _wheelDistance = Vec2(0);
}

void ScrollRect::Bind(Fields& fields)
{
    fields.Required("content", _content);
    fields.Optional("viewport", _viewport);
    fields.Optional("horizontal", _horizontal);
    // The default for "vertical" depends on "horizontal", so it is set between the two reads.
    _vertical = !_horizontal;
    fields.Optional("vertical", _vertical);
    fields.Optional("wheelStep", _wheelStep);
    _motion.Bind(fields);
}

void ScrollRect::LateUpdate()
{
    if (!_content)
        return;
    const float seconds = Time::UnscaledDeltaTime();
    Vec2 position = _content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis)
    {
        if (!Scrolls(axis))
            continue;
        if (_dragging)
            _velocity[axis] = ScrollMotion::TrackSpeed(_velocity[axis], position[axis] - _lastPosition[axis], seconds);
        else if (std::abs(_wheelDistance[axis]) > 0)
        {
            // A frame of 1/60 s covers about 24% of what is left, so 160 units start with 38. That
            // alone would never reach zero and would keep Coast from running, so the last half
            // unit goes at once.
            const float share =
                std::abs(_wheelDistance[axis]) < SmallestGlide ? 1 : Clamp01(seconds / WheelGlideSeconds);
            position[axis] += _wheelDistance[axis] * share;
            _wheelDistance[axis] *= 1 - share;
        }
        else
            _motion.Coast(position[axis], _velocity[axis], Range(axis), seconds);
    }
    if (position != _content->AnchoredPosition())
        _content->SetAnchoredPosition(position);
    if (std::exchange(_lastPosition, position) != position)
        onValueChanged(NormalizedPosition());
}

void ScrollRect::OnDisable()
{
    _dragging = false;
    StopMovement();
}

void ScrollRect::OnDragPossible(const PointerEvent&)
{
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEvent& event)
{
    if (!IsActiveAndEnabled() || !_content || _dragging)
        return;
    _dragging = true;
    _dragPointerId = event.pointerId;
    _dragStartPointer = Canvas::ScreenToLocal(Viewport(), event.position);
    _dragStartPosition = _content->AnchoredPosition();
    StopMovement();
}

void ScrollRect::OnDrag(const PointerEvent& event)
{
    if (!_dragging || !_content || event.pointerId != _dragPointerId)
        return;
    // Measured from the start of the drag, since adding to the current position would apply the
    // resistance past an end twice.
    const Vec2 wanted = _dragStartPosition + Canvas::ScreenToLocal(Viewport(), event.position) - _dragStartPointer;
    Vec2 position = _content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis)
        if (Scrolls(axis))
            position[axis] = _motion.Pull(wanted[axis], Range(axis), Viewport()->Size()[axis]);
    _content->SetAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent& event)
{
    if (event.pointerId == _dragPointerId)
        _dragging = false;
}

void ScrollRect::OnScroll(const PointerEvent& event)
{
    if (!_content || _dragging)
        return;
    const int axis = _vertical ? 1 : 0;
    if (!Scrolls(axis))
        return;
    const float notches = _vertical ? -event.scroll.y : event.scroll.y - event.scroll.x;
    const float position = _content->AnchoredPosition()[axis];
    // Notches add up, but the target stays in range: at 100 of 0 to 300, with 60 pending, another
    // 160 leaves 200 to glide.
    _wheelDistance[axis] = Range(axis).Clamp(position + _wheelDistance[axis] + notches * _wheelStep) - position;
    _velocity = Vec2(0);
}

ScrollRange ScrollRect::Range(int axis) const
{
    const Rect view = Viewport()->LocalRect();
    const Rect content = RectIn(_content, Viewport());
    const float position = _content->AnchoredPosition()[axis];
    // Content smaller than the view rests where its pivot puts it.
    const float slack = std::max(view.size[axis] - content.size[axis], 0.0f);
    // Aligns the lower edges. With a view from 0 to 400 and content 1000 long that starts at -200,
    // position 50 gives a max of 250 and a min of -350.
    const float max = position + view.Min()[axis] - content.Min()[axis] + slack * _content->Pivot()[axis];
    const float min = max - std::max(content.size[axis] - view.size[axis], 0.0f);
    // An end within rounding error counts as reached, so that resting content is not nudged.
    const auto settled = [position](float end) { return std::abs(end - position) <= Tolerance ? position : end; };
    return {settled(min), settled(max)};
}
} // namespace VELKO
