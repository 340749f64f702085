/*
 * Decides, for a scroll view nested in another, which of the two gets a drag. On creation the
 * inner view and both directions are found. The choice is then made once per drag, when it begins,
 * and kept in _scrollOther. While that flag is set, the inner view is disabled and the drag's
 * later events go to the outer one.
 */
#include "foundation/scroll/ScrollConflictManager.h"

namespace VELKO
{
REGISTER_COMPONENT(ScrollConflictManager);
REGISTER_COMPONENT(FancyScrollConflictManager);

ScrollDirection IScrollConflictManager::DetectDirection(const ScrollRect* scrollRect)
{
    if (scrollRect && scrollRect->Vertical())
        return scrollRect->Horizontal() ? ScrollDirection::BOTH : ScrollDirection::VERTICAL;
    return scrollRect && scrollRect->Horizontal() ? ScrollDirection::HORIZONTAL : ScrollDirection::NONE;
}

void IScrollConflictManager::SetParentScrollRect(ScrollRect* scrollRect)
{
    _parentScrollRect = scrollRect;
    _scrollOther = false;
    _scrollOtherDirection = DetectDirection(scrollRect);
}

void IScrollConflictManager::Initialize() const
{
    if (_parentScrollRect && _scrollOtherDirection == _myScrollDirection)
        Log::Info("The other scroll rect doesnt support scrolling direction: {}", _scrollOtherDirection);
}

void IScrollConflictManager::Bind(Fields& fields)
{
    fields.Optional("parentScrollRect", _parentScrollRect);
}

void IScrollConflictManager::OnCreate()
{
    // The inner view comes first, because Initialize compares its direction with the outer one.
    // The bound parent goes through its own setter to derive that direction.
    GetScrollRect();
    SetParentScrollRect(_parentScrollRect);
    Initialize();
}

void IScrollConflictManager::OnBeginDrag(const PointerEvent& event)
{
    const float dx = std::abs(event.position.x - event.pressPosition.x);
    const float dy = std::abs(event.position.y - event.pressPosition.y);
    // Only a HORIZONTAL outer view asks for dx > dy; every other direction asks for dx < dy. A
    // move of (30, 10) goes to a horizontal outer view but stays inside with a vertical one. A tie
    // stays inside too.
    if (!_parentScrollRect || !(_scrollOtherDirection == ScrollDirection::HORIZONTAL ? dx > dy : dx < dy))
        return;
    _scrollOther = true;
    _myScrollRect->SetEnabled(false);
    _parentScrollRect->OnBeginDrag(event);
}

void IScrollConflictManager::OnDrag(const PointerEvent& event)
{
    if (_scrollOther)
        _parentScrollRect->OnDrag(event);
}

void IScrollConflictManager::OnEndDrag(const PointerEvent& event)
{
    // Clears the flag and tests it in one step, so a drag that stayed with the inner view is not
    // ended on the outer one.
    if (!std::exchange(_scrollOther, false))
        return;
    _myScrollRect->SetEnabled(true);
    _parentScrollRect->OnEndDrag(event);
}

void ScrollConflictManager::GetScrollRect()
{
    auto* scrollRect = GetComponent<ScrollRect>();
    _myScrollRect = scrollRect;
    _myScrollDirection = DetectDirection(scrollRect);
}

void FancyScrollConflictManager::GetScrollRect()
{
    auto* scroller = GetComponent<ListScroller>();
    _myScrollRect = scroller;
    _myScrollDirection = DetectDirection(scroller);
}

ScrollDirection FancyScrollConflictManager::DetectDirection(const ListScroller* scroller)
{
    if (!scroller)
        return ScrollDirection::NONE;
    return scroller->Direction() == EScrollDirection::Vertical ? ScrollDirection::VERTICAL
                                                               : ScrollDirection::HORIZONTAL;
}
} // namespace VELKO
