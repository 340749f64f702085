/*
 * Holds one scroll offset in canvas units, which a drag, a glide or coasting moves. A drag stops
 * the glide and takes over; Update measures its speed, and after release coasts on with it. When a
 * snapping list has slowed down, Update starts a glide to the nearest cell. All of these write the
 * offset through SetOffset, which tells the subclass and the listeners.
 */
#include "engine/ui/ListScroller.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

namespace VELKO
{
REGISTER_COMPONENT(ListScroller);

namespace
{
/// Cells a second below which a snapping list settles.
constexpr float SnapSpeed = 1.5f;
constexpr float GlideSeconds = 0.25f;
} // namespace

void ListScroller::SetExtent(float cellStep, float lastPosition)
{
    // The position in cells is read before the step changes, so the same cell stays in view:
    // offset 300 at step 100 becomes 150 at step 50.
    const float position = Position();
    _cellStep = std::max(cellStep, 1.0f);
    _lastPosition = std::max(lastPosition, 0.0f);
    SetOffset(Range().Clamp(position * _cellStep));
}

void ListScroller::JumpTo(float position)
{
    Halt();
    SetOffset(Range().Clamp(position * _cellStep));
    onSelectionChanged(RoundToInt(Position()));
}

void ListScroller::ScrollTo(float position, float seconds, Ease ease)
{
    Halt();
    _glideTarget = Clamp(position, 0.0f, _lastPosition);
    _glide =
        Tweens::Number(this, _offset, _glideTarget * _cellStep, seconds, [this](float offset) { SetOffset(offset); })
            .SetEase(ease)
            .SetUnscaled()
            .OnComplete([this] { onSelectionChanged(RoundToInt(Position())); });
}

void ListScroller::Bind(Fields& fields)
{
    fields.Optional("direction", _direction);
    fields.Optional("snap", _snap);
    fields.Optional("cellStep", _cellStep);
    fields.Optional("lastPosition", _lastPosition);
    _cellStep = std::max(_cellStep, 1.0f);
    _motion.Bind(fields);
}

void ListScroller::Update()
{
    const float seconds = Time::UnscaledDeltaTime();
    if (_dragging)
        _speed = ScrollMotion::TrackSpeed(_speed, _offset - _lastOffset, seconds);
    else if (!_glide.IsActive())
    {
        // Coast works on a copy, since a change has to go through SetOffset to be announced.
        float offset = _offset;
        _motion.Coast(offset, _speed, Range(), seconds);
        SetOffset(offset);
        // Clamped because the end need not be a whole cell. With a last position of 4.6 the list
        // rests there, instead of starting a new glide towards 5 in each frame.
        const float restOffset = Range().Clamp(std::round(Position()) * _cellStep);
        if (_snap && std::abs(_speed) < SnapSpeed * _cellStep && _offset != restOffset)
            ScrollTo(std::round(Position()), GlideSeconds);
    }
    _lastOffset = _offset;
}

void ListScroller::OnDisable()
{
    _dragging = false;
    Halt();
}

void ListScroller::OnDragPossible(const PointerEvent&)
{
    Halt();
}

void ListScroller::OnBeginDrag(const PointerEvent& event)
{
    Halt();
    _dragging = true;
    // Keeps the grabbed point under the pointer: offset 300 with the pointer at 40 gives 260, so
    // moving the pointer to 70 gives 330.
    _grip = _offset - PointerOffset(event);
}

void ListScroller::OnDrag(const PointerEvent& event)
{
    const float viewSize = _direction == EScrollDirection::Vertical ? Owner()->Size().y : Owner()->Size().x;
    if (_dragging)
        SetOffset(_motion.Pull(_grip + PointerOffset(event), Range(), viewSize));
}

void ListScroller::OnEndDrag(const PointerEvent&)
{
    // The speed is kept, so that Update can coast on with it.
    _dragging = false;
}

void ListScroller::OnScroll(const PointerEvent& event)
{
    // Counts from the target of a running glide, so quick turns of the wheel add up.
    if (!_dragging)
        ScrollTo((_glide.IsActive() ? _glideTarget : Position()) - event.scroll.y, GlideSeconds);
}

float ListScroller::PointerOffset(const PointerEvent& event) const
{
    const Vec2 local = Canvas::ScreenToLocal(Owner(), event.position);
    // The offset grows when the pointer moves up or left, as local y points up and local x right.
    return _direction == EScrollDirection::Vertical ? local.y : -local.x;
}

void ListScroller::SetOffset(float offset)
{
    if (std::exchange(_offset, offset) == offset)
        return;
    OnMoved();
    onValueChanged(Position());
}

void ListScroller::Halt()
{
    _glide.Kill();
    // Without this the list would coast on with its old speed once the glide is gone.
    _speed = 0;
}
} // namespace VELKO
