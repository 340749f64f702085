/*
 * Raises an event for each stage of a drag once the base scroll view has handled it, so listeners
 * find the base's work done and can correct its result. Apart from that, two helpers work out
 * where content would have to go to bring a child into view.
 */
#include "foundation/scroll/ScrollRectWithEvents.h"

namespace VELKO
{
REGISTER_COMPONENT(ScrollRectWithEvents);

void ScrollRectWithEvents::OnBeginDrag(const PointerEvent& event)
{
    ScrollRect::OnBeginDrag(event);
    onBeginDrag(event);
}

void ScrollRectWithEvents::OnDrag(const PointerEvent& event)
{
    ScrollRect::OnDrag(event);
    onDrag(event);
}

void ScrollRectWithEvents::OnEndDrag(const PointerEvent& event)
{
    ScrollRect::OnEndDrag(event);
    onEndDrag(event);
}

Vec2 ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(const ScrollRect& scrollRect, const GameObject& child)
{
    Layout::Step();
    return -(scrollRect.Viewport()->LocalPosition() + child.LocalPosition());
}

Vec2 ScrollRectExtensions::GetNormalizedToPositionToBringChildIntoView(const ScrollRect& scrollRect,
                                                                       const GameObject& child)
{
    const Vec2 position = GetSnapToPositionToBringChildIntoView(scrollRect, child);
    const Vec2 size = scrollRect.Viewport()->Size();
    // A viewport without width or height gives zero instead of a division by zero.
    return size.x != 0 && size.y != 0 ? position / size : Vec2(0);
}
} // namespace VELKO
