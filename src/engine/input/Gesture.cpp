/*
 * Turns the positions of one pointer into calls of widget handlers. Press looks up the handlers
 * under the pointer and has to come first, because MoveTo and Release send to the sets it fills.
 * Widgets entered and left are reported until a drag begins; from then on only the drag handlers
 * follow the pointer.
 */
#include "engine/input/Gesture.h"

#include "engine/input/HitTest.h"
#include "engine/render/Screen.h"

namespace VELKO
{
namespace
{
// Distances are fractions of the screen's height.
constexpr float DragThreshold = 0.01f;
constexpr float CrossingStep = 0.012f;
constexpr float ShortestSwipe = 0.08f;
constexpr double LongestSwipeSeconds = 1.2;
/// How many times further a swipe goes along its direction than across it.
constexpr float SwipeStraightness = 1.5f;
constexpr float MostCrossingSteps = 128;

// On a screen 1000 pixels high a drag begins at 10 pixels and a swipe needs at least 80.
float InPixels(float screenHeights)
{
    return screenHeights * Screen::Size().y;
}
} // namespace

Gesture::Gesture(int pointerId, Vec2 position, double time)
    : _event{.pointerId = pointerId, .position = position, .pressPosition = position}, _pressTime(time)
{
}

std::optional<ESwipeDirection> Gesture::Swipe(double time) const
{
    const Vec2 way = _event.position - _event.pressPosition;
    if (!_maySwipe || time - _pressTime > LongestSwipeSeconds || Length(way) < InPixels(ShortestSwipe))
        return std::nullopt;
    // A way of (100, 200) is up, since 200 exceeds 150. One of (100, 120) passes neither test and
    // is no swipe.
    if (std::abs(way.y) > std::abs(way.x) * SwipeStraightness)
        return way.y > 0 ? ESwipeDirection::Up : ESwipeDirection::Down;
    if (std::abs(way.x) > std::abs(way.y) * SwipeStraightness)
        return way.x > 0 ? ESwipeDirection::Right : ESwipeDirection::Left;
    return std::nullopt;
}

void Gesture::Press()
{
    const GameObject* hit = HitTest::At(_event.position);
    // The pressed widget counts as hovered from the start, so CrossWidgets reports only changes
    // from it. The drag handler is looked up separately, as it may sit on a parent.
    _pressed = _hovered = Handlers<IPointerHandler>::Nearest(hit);
    _dragged = Handlers<IDragHandler>::Nearest(hit);
    _pressed.Send(&IPointerHandler::OnPointerDown, _event);
    _dragged.Send(&IDragHandler::OnDragPossible, _event);
}

void Gesture::MoveTo(Vec2 position)
{
    const Vec2 from = _event.position;
    if (position == from)
        return;
    _event.delta = position - from;
    if (!_dragging)
        CrossWidgets(from, position);
    _event.position = position;
    Drag();
}

void Gesture::Release(bool mayClick)
{
    _event.delta = Vec2(0);
    // Decided before OnPointerUp is sent, since its handlers may change what lies under the
    // pointer.
    const bool clicks = mayClick && !_dragging && _pressed.Owner() == HitTest::PressTargetAt(_event.position);
    _pressed.Send(&IPointerHandler::OnPointerUp, _event);
    if (clicks)
        _pressed.Send(&IPointerHandler::OnPointerClick, _event);
    if (_dragging)
        _dragged.Send(&IDragHandler::OnEndDrag, _event);
    _hovered.Send(&IPointerHandler::OnPointerExit, _event);
}

/// Walks the way in small steps: a fast pointer would otherwise leap over widgets between two of its samples.
void Gesture::CrossWidgets(Vec2 from, Vec2 to)
{
    // With steps of 12 pixels on a screen 1000 high, a move of 100 pixels takes 9. The upper limit
    // bounds the number of hit tests; beyond it the steps grow longer.
    const float steps = Clamp(std::ceil(Distance(from, to) / InPixels(CrossingStep)), 1.0f, MostCrossingSteps);
    for (int step = 1; step <= static_cast<int>(steps); ++step)
    {
        // Handlers see the point of the crossing, not the end of the move.
        _event.position = Lerp(from, to, static_cast<float>(step) / steps);
        const auto under = Handlers<IPointerHandler>::Nearest(HitTest::At(_event.position));
        if (under.Owner() == _hovered.Owner())
            continue;
        std::exchange(_hovered, under).Send(&IPointerHandler::OnPointerExit, _event);
        under.Send(&IPointerHandler::OnPointerEnter, _event);
    }
}

void Gesture::Drag()
{
    if (!_dragging)
    {
        if (_dragged.IsEmpty() || Distance(_event.pressPosition, _event.position) < InPixels(DragThreshold))
            return;
        // Stays set until the release, so a pointer that returns to where it was pressed no longer
        // clicks.
        _dragging = true;
        // A button inside a list gives the press up to the list.
        if (_pressed.Owner() != _dragged.Owner())
            std::exchange(_pressed, {}).Send(&IPointerHandler::OnPointerUp, _event);
        _dragged.Send(&IDragHandler::OnBeginDrag, _event);
    }
    _dragged.Send(&IDragHandler::OnDrag, _event);
}
} // namespace VELKO
