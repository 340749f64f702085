/*
 * Shows, hides and places one page and reports changes of its state through events. SetActive and
 * SetAnchored treat the page and its title alike, while SetVisible leaves the title alone.
 */
#include "foundation/scroll/ScrollPaginatorPage.h"

namespace VELKO
{
REGISTER_COMPONENT(ScrollPaginatorPage);

void ScrollPaginatorPage::SetActive(bool active)
{
    Owner()->SetActive(active);
    if (_titleRectTransform)
        _titleRectTransform->SetActive(active);
    onSetActive(active);
}

void ScrollPaginatorPage::SetVisible(bool visible)
{
    if (_canvas)
        _canvas->SetEnabled(visible);
    else
        Owner()->SetActive(visible);
    onSetVisible(visible);
}

void ScrollPaginatorPage::OnOpen()
{
    _isOpen = true;
    ontSetState(true);
}

void ScrollPaginatorPage::OnClose()
{
    _isOpen = false;
    ontSetState(false);
}

void ScrollPaginatorPage::SetAnchored(Vec2 anchorMin, Vec2 anchorMax, bool resetSize)
{
    // The title takes the same anchors as the page, so both rows line up as long as the title
    // strip's content spans the same number of pages.
    for (GameObject* object : {Owner(), _titleRectTransform.Get()})
    {
        if (!object)
            continue;
        object->SetAnchors(anchorMin, anchorMax);
        if (resetSize)
            object->SetOffsets(Vec2(0), Vec2(0));
    }
}

void ScrollPaginatorPage::Bind(Fields& fields)
{
    _canvas = GetComponent<Canvas>();
    fields.Optional("canvas", _canvas);
    fields.Optional("title", _titleRectTransform);
}
} // namespace VELKO
