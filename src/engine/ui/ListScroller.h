#pragma once

#include "engine/input/Pointer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollMotion.h"

namespace VELKO
{
VELKO_ENUM(EScrollDirection, int, Vertical, Horizontal);

/// Turns drags and the wheel into a position along a list, counted in cells from the top or the left, and can come
/// to rest on whole cells. It moves nothing itself: whoever listens places the cells.
class ListScroller : public Component, public IDragHandler, public IScrollHandler
{
public:
    Event<float> onValueChanged;
    /// Raised with the cell that a snap, a ScrollTo or a JumpTo has reached.
    Event<int> onSelectionChanged;

    EScrollDirection Direction() const { return _direction; }
    /// `cellStep` is the canvas units from one cell to the next.
    void SetExtent(float cellStep, float lastPosition);
    float Position() const { return _offset / _cellStep; }
    void JumpTo(float position);
    void ScrollTo(float position, float seconds, Ease ease = Ease::OutCubic);

    void Bind(Fields& fields) override;
    void Update() override;
    void OnDisable() override;
    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

private:
    /// Runs before onValueChanged is raised.
    virtual void OnMoved() {}

    ScrollRange Range() const { return {0, _lastPosition * _cellStep}; }
    float PointerOffset(const PointerEvent& event) const;
    void SetOffset(float offset);
    void Halt();

    EScrollDirection _direction = EScrollDirection::Vertical;
    bool _snap = false;
    float _cellStep = 100;
    float _lastPosition = 0;
    ScrollMotion _motion;

    float _offset = 0;
    float _lastOffset = 0;
    float _speed = 0;
    bool _dragging = false;
    /// The offset at the start of the drag, less the pointer's.
    float _grip = 0;
    Tween _glide;
    float _glideTarget = 0;
};
} // namespace VELKO
