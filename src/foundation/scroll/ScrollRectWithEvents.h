#pragma once

#include "engine/Engine.h"

namespace VELKO
{
/// A scroll view whose drags others can listen to, after it has handled them itself.
class ScrollRectWithEvents : public ScrollRect
{
public:
    Event<const PointerEvent&> onBeginDrag;
    Event<const PointerEvent&> onDrag;
    Event<const PointerEvent&> onEndDrag;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
};

struct ScrollRectExtensions
{
    static Vec2 GetSnapToPositionToBringChildIntoView(const ScrollRect& scrollRect, const GameObject& child);
    /// The same in units of the viewport's size.
    static Vec2 GetNormalizedToPositionToBringChildIntoView(const ScrollRect& scrollRect, const GameObject& child);
};
} // namespace VELKO
