#pragma once

#include "engine/Engine.h"

namespace VELKO
{
VELKO_ENUM(ScrollDirection, int, NONE, VERTICAL, HORIZONTAL, BOTH);

/// Sits beside a scroll view inside another, and hands the outer one every drag that starts in its direction.
class IScrollConflictManager : public Component, public IDragHandler
{
public:
    static ScrollDirection DetectDirection(const ScrollRect* scrollRect);

    void SetParentScrollRect(ScrollRect* scrollRect);
    void Initialize() const;

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    /// Finds the inner view and its direction.
    virtual void GetScrollRect() = 0;

    Ref<Component> _myScrollRect;
    ScrollDirection _myScrollDirection = ScrollDirection::NONE;

private:
    Ref<ScrollRect> _parentScrollRect;
    ScrollDirection _scrollOtherDirection = ScrollDirection::NONE;
    bool _scrollOther = false;
};

/// For an inner ScrollRect.
class ScrollConflictManager : public IScrollConflictManager
{
protected:
    void GetScrollRect() override;
};

/// For an inner ListScroller.
class FancyScrollConflictManager : public IScrollConflictManager
{
protected:
    void GetScrollRect() override;

private:
    static ScrollDirection DetectDirection(const ListScroller* scroller);
};
} // namespace VELKO
