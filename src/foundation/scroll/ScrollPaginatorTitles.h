#pragma once

#include "engine/Engine.h"

namespace VELKO
{
class ScrollPaginator;

/// A strip of page titles that scrolls in step with the pages. Field: scrollRect, by default the own object's.
class ScrollPaginatorTitles : public Component
{
public:
    void Activate(const ScrollPaginator& paginator);
    void Deactivate(const ScrollPaginator& paginator);
    void SetScrollRectPosition(float position);
    void SetPagesCount(int count);

    void Bind(Fields& fields) override;

private:
    void OnPageScrollRectValueChanged(Vec2 value);

    Ref<ScrollRect> _scrollRect;
    bool _activated = false;
};
} // namespace VELKO
