/*
 * Collects raw pointer events in a queue and plays them in order on each Step, with one Gesture
 * for each pressed pointer. Widgets and swipe listeners are called during that Step; the polling
 * functions read the state that it leaves behind. While an exclusive root is active, polled
 * presses, releases, scrolling and touches read as none, whereas widgets under that root still get
 * their events.
 */
#include "engine/input/Input.h"

#include "engine/core/Time.h"
#include "engine/input/Gesture.h"
#include "engine/input/HitTest.h"

#include <deque>

namespace VELKO
{
namespace
{
struct RawEvent
{
    enum class Kind
    {
        Down,
        Move,
        Up,
        Scroll,
        Cancel
    };

    Kind kind;
    int pointerId = Input::Mouse;
    Vec2 position{0};
    Vec2 notches{0};
};

class Pointers
{
public:
    void Step();
    bool IsPressed() const { return !gestures.empty() && !Input::ExclusiveRoot(); }

    std::deque<RawEvent> queue;
    /// Oldest first.
    std::vector<Gesture> gestures;
    Ref<GameObject> exclusiveRoot;
    Vec2 position{0};
    Vec2 scroll{0};
    bool wasReleased = false;
    bool usesTouch = false;
    bool multiTouch = true;

private:
    void Press(const RawEvent& event);
    void Move(const RawEvent& event);
    void Release(const RawEvent& event);
    void Scroll(const RawEvent& event);
    void Cancel();
    auto Find(int pointerId) { return std::ranges::find(gestures, pointerId, &Gesture::PointerId); }

    bool _wasExclusive = false;
    /// A release that the frozen game has not had a frame to see.
    bool _owesRelease = false;
};

Pointers pointers;

void Pointers::Step()
{
    wasReleased = false;
    scroll = Vec2(0);
    const bool exclusive = Input::ExclusiveRoot() != nullptr;
    // Gestures do not outlive a change of exclusivity. If one is open when the exclusive root
    // appears, its release is owed and shows in wasReleased only on the Step that finds the root
    // gone. The value that Cancel sets is overwritten, so the game does not see the release of a
    // press made inside the exclusive root.
    if (std::exchange(_wasExclusive, exclusive) != exclusive)
    {
        const bool owed = std::exchange(_owesRelease, exclusive && !gestures.empty());
        Cancel();
        wasReleased = owed;
    }

    // A second press waits a frame, so that the game sees the release before it.
    while (!queue.empty() && !(wasReleased && queue.front().kind == RawEvent::Kind::Down))
    {
        // Copied, because pop_front ends the life of the element.
        const RawEvent event = queue.front();
        queue.pop_front();
        switch (event.kind)
        {
        case RawEvent::Kind::Down: Press(event); break;
        case RawEvent::Kind::Move: Move(event); break;
        case RawEvent::Kind::Up: Release(event); break;
        case RawEvent::Kind::Scroll: Scroll(event); break;
        case RawEvent::Kind::Cancel: Cancel(); break;
        }
    }
}

void Pointers::Press(const RawEvent& event)
{
    // A pointer refused here has no gesture, so its later moves and its release reach no widget.
    if (Find(event.pointerId) != gestures.end() || (!gestures.empty() && !multiTouch))
        return;
    gestures.emplace_back(event.pointerId, event.position, Time::UnscaledNow());
    if (gestures.size() == 1)
    {
        usesTouch = event.pointerId != Input::Mouse;
        position = event.position;
    }
    else
        std::ranges::for_each(gestures, &Gesture::ForbidSwipe);
    gestures.back().Press();
}

void Pointers::Move(const RawEvent& event)
{
    const auto gesture = Find(event.pointerId);
    // With nothing pressed, Find returns end(), which equals begin(), so a hovering mouse still
    // moves the position. During a press only the oldest pointer does.
    if (gesture == gestures.begin())
        position = event.position;
    if (gesture != gestures.end())
        gesture->MoveTo(event.position);
}

void Pointers::Release(const RawEvent& event)
{
    if (Find(event.pointerId) == gestures.end())
        return;
    // Plays the last stretch first, so that the release happens at the event's position and a drag
    // can still begin on the way.
    Move(event);
    // Taken out before its handlers run, so that Touches and IsPressed no longer count it when
    // they are called from there.
    Gesture gesture = *Find(event.pointerId);
    gestures.erase(Find(event.pointerId));
    // Set only when the last pointer lifts. Until then the position passes to the oldest one left.
    wasReleased = gestures.empty();
    if (!gestures.empty())
        position = gestures.front().Position();

    const auto swipe = Input::ExclusiveRoot() ? std::nullopt : gesture.Swipe(Time::UnscaledNow());
    // A stroke that counts as a swipe does not click as well. The widget gets its OnPointerUp
    // before the swipe is announced.
    gesture.Release(!swipe);
    if (swipe)
        Input::swiped(*swipe);
}

void Pointers::Scroll(const RawEvent& event)
{
    // The wheel must not move the position away from a pointer that is pressed.
    if (gestures.empty())
    {
        position = event.position;
        usesTouch = false;
    }
    scroll += event.notches;
    Handlers<IScrollHandler>::Nearest(HitTest::At(event.position))
        .Send(&IScrollHandler::OnScroll,
              {.pointerId = Input::Mouse, .position = event.position, .scroll = event.notches});
}

void Pointers::Cancel()
{
    // The list is already empty when the handlers run. They get the up and the exit, but no click.
    for (Gesture& gesture : std::exchange(gestures, {}))
    {
        wasReleased = true;
        gesture.Release(false);
    }
}
} // namespace

Vec2 Input::PointerPosition()
{
    return pointers.position;
}

bool Input::IsPressed()
{
    return pointers.IsPressed();
}

bool Input::WasReleased()
{
    return pointers.wasReleased && !ExclusiveRoot();
}

Vec2 Input::ScrollDelta()
{
    return ExclusiveRoot() ? Vec2(0) : pointers.scroll;
}

std::vector<Touch> Input::Touches()
{
    std::vector<Touch> touches;
    for (const Gesture& gesture : pointers.gestures)
        if (gesture.PointerId() != Mouse && !ExclusiveRoot())
            touches.push_back({gesture.PointerId(), gesture.Position()});
    return touches;
}

bool Input::IsTouchSupported()
{
    // Tells which device was used last, not what the hardware has: it is false until a touch makes
    // a first press, and again after a mouse press or free scrolling.
    return pointers.usesTouch;
}

bool Input::IsMultiTouchEnabled()
{
    return pointers.multiTouch;
}

void Input::SetMultiTouchEnabled(bool enabled)
{
    pointers.multiTouch = enabled;
}

void Input::SetExclusiveRoot(GameObject* root)
{
    pointers.exclusiveRoot = root;
}

GameObject* Input::ExclusiveRoot()
{
    GameObject* root = pointers.exclusiveRoot;
    // An inactive root restricts nothing, but it is kept and counts again once it is active.
    return root && root->ActiveInHierarchy() ? root : nullptr;
}

void Input::QueueDown(int pointerId, Vec2 position)
{
    pointers.queue.push_back({RawEvent::Kind::Down, pointerId, position});
}

void Input::QueueMove(int pointerId, Vec2 position)
{
    pointers.queue.push_back({RawEvent::Kind::Move, pointerId, position});
}

void Input::QueueUp(int pointerId, Vec2 position)
{
    pointers.queue.push_back({RawEvent::Kind::Up, pointerId, position});
}

void Input::QueueScroll(Vec2 position, Vec2 notches)
{
    pointers.queue.push_back({RawEvent::Kind::Scroll, Mouse, position, notches});
}

void Input::QueueCancel()
{
    pointers.queue.push_back({RawEvent::Kind::Cancel});
}

void Input::Step()
{
    pointers.Step();
}

void Input::Shutdown()
{
    // Drops open gestures without sending OnPointerUp or OnPointerExit, discards the queue and
    // turns multi-touch back on.
    pointers = {};
}
} // namespace VELKO
