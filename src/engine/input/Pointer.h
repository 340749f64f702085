#pragma once

#include "engine/scene/GameObject.h"

namespace VELKO
{
class Camera;

/// Positions are screen pixels from the lower left corner.
struct PointerEvent
{
    int pointerId = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the previous event of this pointer.
    Vec2 delta{0};
    /// Notches of the mouse wheel, for OnScroll; up is positive.
    Vec2 scroll{0};
};

// A component takes pointer events by also deriving from one of these. An event goes to the enabled handlers of the
// nearest object that has any, looking upwards from the graphic that was hit.

class IPointerHandler
{
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Reaches whoever got the press, wherever the pointer is now; also when a drag takes the press over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the up event, when the pointer is still over the object that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// A pressed pointer has moved onto the object. Neither a hovering mouse nor the press itself enters.
    virtual void OnPointerEnter(const PointerEvent&) {}
    /// A pressed pointer has left the object or was lifted over it.
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// The handlers found at the press get the whole drag, wherever the pointer goes, for as long as they stay enabled.
class IDragHandler
{
public:
    virtual ~IDragHandler() = default;
    /// At the press, before the pointer has moved far enough for a drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IScrollHandler
{
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// Narrows where the graphics on its object and below it can be hit.
class IHitFilter
{
public:
    virtual ~IHitFilter() = default;
    /// `camera` is null on an overlay canvas.
    virtual bool IsRaycastLocationValid(Vec2 screenPoint, Camera* camera) = 0;
};
} // namespace VELKO
