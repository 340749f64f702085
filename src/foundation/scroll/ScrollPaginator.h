#pragma once

#include "foundation/scroll/ScrollPaginatorPage.h"
#include "foundation/scroll/ScrollRectWithEvents.h"

namespace VELKO
{
class ScrollPaginatorTitles;
class ScrollPaginatorTogglers;

/// A row of full-width pages, the children of a scroll view's content, that the player swipes between.
/// The styles "paginator" and "paginator.dots" are ready-made ones.
class ScrollPaginator : public Component
{
public:
    /// Makes an object as wide as this many of its parent.
    static void SpanPages(GameObject& content, int count);

    Ref<ScrollRectWithEvents> GetScrollRect() const { return _scrollRect; }
    GameObject* Viewport() const { return _scrollRect ? _scrollRect->Viewport() : nullptr; }
    GameObject* Content() const;
    /// Off, swipes and the dots do nothing.
    bool IsActive() const { return _isActive && _scrollRect && _scrollRect->IsEnabled(); }
    void SetIsActive(bool active);
    bool ShowTogglers() const;
    void SetShowTogglers(bool show);
    const std::vector<Ref<ScrollPaginatorPage>>& Pages() const { return _pagesItems; }
    int PagesCount() const { return _pagesCount; }
    void SetPagesCount(int count);
    /// -1 for none.
    int CurrentPageId() const { return _currentPageId; }
    /// During a swipe or a page animation.
    bool IsDragging() const { return _isDragging; }
    void SetIsDragging(bool dragging);

    void OpenPage(int pageId, bool animated, bool force = false);
    /// Before the start hook this only chooses the start page.
    void OpenPage(ScrollPaginatorPage* page, bool animated, bool force = false);
    virtual void SetPage(ScrollPaginatorPage* page, bool animated, bool force);
    virtual void SetCurrentPageId(int pageId, bool animated, bool force);
    /// Call both after switching pages on or off.
    virtual void UpdatePages();
    virtual void UpdateAnchors();
    void InitializePages();

    /// With the new and the previous index.
    Event<int, int> onPageChanged;
    Event<bool> onDragChanged;

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;

protected:
    virtual void OnToggleClick(int pageId);
    virtual void OnBeginDrag(const PointerEvent& event);
    virtual void OnDrag(const PointerEvent& event);
    virtual void OnEndDrag(const PointerEvent& event);
    virtual void OnValueChanged(Vec2 position);

private:
    /// Null outside the list.
    ScrollPaginatorPage* PageAt(int pageId) const;
    void ShowPages(int first, int last);
    void AnimateTo(int pageId, bool force);
    void EndAnimation();
    /// The normalized position at which inertia would bring the content to rest.
    Vec2 CalculateFinishPosition(Vec2 position, Vec2 velocity, int axis, float decelerationRate);

    Ref<ScrollRectWithEvents> _scrollRect;
    Ref<RectMask> _viewMask;
    Ref<ScrollPaginatorTogglers> _togglers;
    Ref<ScrollPaginatorTitles> _titles;
    std::vector<Ref<ScrollPaginatorPage>> _pagesItems;
    Ref<ScrollPaginatorPage> _startPage;
    bool _showTogglers = true;
    bool _updateOnStart = true;
    bool _updateOnEnable = true;
    bool _playSound = false;
    float _animatedTime = 1;

    Ref<ScrollPaginatorPage> _currentPage;
    int _currentPageId = -1;
    /// The normalized positions between which a drag stays.
    Vec2 _currentPageLimits{0};
    int _pagesCount = 0;
    /// A page's width in anchor units, and the distance of two pages in normalized positions.
    float _pageStep = 0;
    float _pageDistance = 0;
    Tween _paginatorTweener;
    bool _isInitialized = false;
    bool _isDragging = false;
    bool _isActive = true;
};
} // namespace VELKO
