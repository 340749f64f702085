#pragma once

#include "engine/core/Enum.h"
#include "engine/input/Pointer.h"

namespace VELKO
{
struct Touch
{
    int id = 0;
    Vec2 position{0};
};

VELKO_ENUM(ESwipeDirection, int, Up, Down, Left, Right);

/// The mouse and the fingers, as of this frame. Positions are screen pixels from the lower left corner.
class Input
{
public:
    /// The pointer id of the mouse; fingers have any other.
    static constexpr int Mouse = -1;

    /// The primary pointer: the mouse, or the finger that has been down longest.
    static Vec2 PointerPosition();
    /// Whether any pointer is down, and whether one came up in this frame.
    static bool IsPressed();
    static bool WasReleased();
    /// Notches of the mouse wheel in this frame; up is positive.
    static Vec2 ScrollDelta();

    /// The fingers on the screen, oldest first.
    static std::vector<Touch> Touches();
    /// True while the player uses fingers rather than the mouse.
    static bool IsTouchSupported();
    /// While off, further fingers are ignored.
    static bool IsMultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    /// Raised when a single pointer is lifted after a quick, long and fairly straight stroke.
    static inline Event<ESwipeDirection> swiped;

    /// While this object lives and is active, only what is below it can be hit, and the game sees no pointer.
    static void SetExclusiveRoot(GameObject* root);
    static GameObject* ExclusiveRoot();

    /// For the window and the driver. Events wait for the next frame.
    static void QueueDown(int pointerId, Vec2 position);
    static void QueueMove(int pointerId, Vec2 position);
    static void QueueUp(int pointerId, Vec2 position);
    static void QueueScroll(Vec2 position, Vec2 notches);
    /// Lifts every pointer without a click or a swipe, as when the window loses the focus.
    static void QueueCancel();

    /// For the frame loop.
    static void Step();
    static void Shutdown();
};
} // namespace VELKO
