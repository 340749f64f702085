/*
 * Keeps a strip of titles at the same normalized scroll position as the pages. The strip's content
 * is stretched to one viewport width per page, as the pages' content is, so equal positions show
 * matching titles. Activate subscribes to the page view, whose value changes are then passed on;
 * SetScrollRectPosition also works before that, to place the strip directly.
 */
#include "foundation/scroll/ScrollPaginatorTitles.h"

#include "foundation/scroll/ScrollPaginator.h"

namespace VELKO
{
REGISTER_COMPONENT(ScrollPaginatorTitles);

void ScrollPaginatorTitles::Activate(const ScrollPaginator& paginator)
{
    _activated = true;
    paginator.GetScrollRect()->onValueChanged.Add(this, &ScrollPaginatorTitles::OnPageScrollRectValueChanged);
}

void ScrollPaginatorTitles::Deactivate(const ScrollPaginator& paginator)
{
    _activated = false;
    paginator.GetScrollRect()->onValueChanged.Remove(this, &ScrollPaginatorTitles::OnPageScrollRectValueChanged);
}

void ScrollPaginatorTitles::SetScrollRectPosition(float position)
{
    _scrollRect->SetHorizontalNormalizedPosition(position);
}

void ScrollPaginatorTitles::SetPagesCount(int count)
{
    ScrollPaginator::SpanPages(*_scrollRect->Content(), count);
}

void ScrollPaginatorTitles::Bind(Fields& fields)
{
    _scrollRect = GetComponent<ScrollRect>();
    fields.Optional("scrollRect", _scrollRect);
}

void ScrollPaginatorTitles::OnPageScrollRectValueChanged(Vec2 value)
{
    if (_activated)
        SetScrollRectPosition(value.x);
}
} // namespace VELKO
