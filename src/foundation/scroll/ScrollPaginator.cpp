/*
 * Turns a horizontal scroll view into a row of pages that settles on one page at a time. Start
 * collects the pages, lays them out and opens the start page. Later, dot clicks and finished
 * swipes go through OpenPage to SetPage, which either jumps or starts a tween; both ways finish in
 * SetCurrentPageId, where the current page, visibility, events and dots are brought up to date.
 * Positions come in two scales, _pageStep for anchors and _pageDistance for normalized scroll
 * positions, both derived in SetPagesCount.
 */
#include "foundation/scroll/ScrollPaginator.h"

#include "app/sound/SoundManager.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "foundation/scroll/ScrollPaginatorTitles.h"
#include "foundation/scroll/ScrollPaginatorTogglers.h"

namespace VELKO
{
REGISTER_COMPONENT(ScrollPaginator);

void ScrollPaginator::SpanPages(GameObject& content, int count)
{
    content.SetPivot({0, 0.5f});
    content.SetAnchors(Vec2(0), Vec2(count, 1));
    content.SetOffsets(Vec2(0), Vec2(0));
}

GameObject* ScrollPaginator::Content() const
{
    return _scrollRect && _scrollRect->Content() ? _scrollRect->Content() : Viewport();
}

void ScrollPaginator::SetIsActive(bool active)
{
    _isActive = active;
    if (_scrollRect)
        _scrollRect->SetEnabled(active);
}

bool ScrollPaginator::ShowTogglers() const
{
    return _showTogglers && _togglers;
}

void ScrollPaginator::SetShowTogglers(bool show)
{
    _showTogglers = show;
    if (_togglers)
        _togglers->Owner()->SetActive(show);
}

void ScrollPaginator::SetPagesCount(int count)
{
    _pagesCount = count;
    // Three pages give a step of 1/3, as each fills a third of the content, but a distance of 1/2,
    // as the scroll positions are 0, 0.5 and 1. The guards avoid a division by zero for no page or
    // a single one.
    _pageStep = count > 0 ? 1 / static_cast<float>(count) : 0;
    _pageDistance = count > 1 ? 1 / static_cast<float>(count - 1) : 0;
}

void ScrollPaginator::SetIsDragging(bool dragging)
{
    _isDragging = dragging;
    onDragChanged(dragging);
}

void ScrollPaginator::OpenPage(int pageId, bool animated, bool force)
{
    if (PageAt(pageId) && (pageId != _currentPageId || force))
        OpenPage(PageAt(pageId), animated, force);
}

void ScrollPaginator::OpenPage(ScrollPaginatorPage* page, bool animated, bool force)
{
    if (page == _currentPage && !force)
        return;
    if (_isInitialized)
        SetPage(page, animated, force);
    else
        _startPage = page;
}

void ScrollPaginator::SetPage(ScrollPaginatorPage* page, bool animated, bool force)
{
    const int pageId = page ? IndexOf(_pagesItems, page) : -1;
    if (pageId < 0)
        return;
    // Read before Kill, which ends the tween. AnimateTo had switched the paginator off and marked
    // it as dragging: a jump has to undo both, while a new animation sets them again.
    const bool wasAnimating = _paginatorTweener.IsActive();
    _paginatorTweener.Kill();
    if (animated)
        return AnimateTo(pageId, force);

    if (wasAnimating)
        EndAnimation();
    const float position = _pageDistance * static_cast<float>(pageId);
    _scrollRect->SetHorizontalNormalizedPosition(position);
    SetCurrentPageId(pageId, false, force);
    if (_titles)
        _titles->SetScrollRectPosition(position);
}

void ScrollPaginator::SetCurrentPageId(int pageId, bool animated, bool force)
{
    const int previous = std::exchange(_currentPageId, pageId);
    _currentPage = PageAt(pageId);
    // At index 2 of five pages the distance is 0.25, so a drag stays between 0.25 and 0.75, one
    // page to either side.
    _currentPageLimits = _currentPage ? Vec2(pageId - 1, pageId + 1) * _pageDistance : Vec2(0);

    // The fields above already hold the new page when listeners run. With force and an unchanged
    // index the same page is closed and opened again.
    if (pageId != previous || force)
    {
        onPageChanged(pageId, previous);
        if (auto* page = PageAt(previous))
            page->OnClose();
        if (auto* page = PageAt(pageId))
            page->OnOpen();
    }
    for (int i = 0; i < _pagesCount; ++i)
        if (auto* page = PageAt(i))
            page->SetVisible(i == pageId);
    if (!animated && _togglers)
        _togglers->SetCurrentPageId(pageId);
}

void ScrollPaginator::UpdatePages()
{
    _pagesItems.clear();
    if (_scrollRect)
        for (const GameObject* child : Content()->Children())
            if (auto* page = child->GetComponent<ScrollPaginatorPage>(); page && child->ActiveSelf())
                _pagesItems.push_back(page);
    SetPagesCount(Count(_pagesItems));

    if (_togglers)
    {
        if (_pagesCount > 1)
            _togglers->Initialize(_pagesCount);
        SetShowTogglers(_pagesCount > 1);
    }
    if (_titles)
        _titles->SetPagesCount(_pagesCount);
}

void ScrollPaginator::UpdateAnchors()
{
    GameObject* content = Content();
    if (!content)
        return;
    GameObject* parent = content->Parent();
    // Anchors are relative to the parent, so content that sits deeper is moved under the viewport
    // while it is sized in viewport widths, then returned to its parent.
    const bool isNested = content != Viewport() && parent != Viewport();
    if (isNested)
        content->SetParent(Viewport());
    SpanPages(*content, _pagesCount);
    if (isNested)
        content->SetParent(parent, true);

    for (int i = 0; i < _pagesCount; ++i)
        if (auto* page = PageAt(i))
            page->SetAnchored({static_cast<float>(i) * _pageStep, 0}, {static_cast<float>(i + 1) * _pageStep, 1}, true);
}

void ScrollPaginator::InitializePages()
{
    for (int i = 0; i < _pagesCount; ++i)
        if (auto* page = PageAt(i))
            page->Initialize();
}

void ScrollPaginator::Bind(Fields& fields)
{
    _scrollRect = GetComponent<ScrollRectWithEvents>();
    fields.Optional("scrollRect", _scrollRect);
    fields.Optional("viewMask", _viewMask);
    fields.Optional("togglers", _togglers);
    fields.Optional("titles", _titles);
    fields.Optional("pages", _pagesItems);
    fields.Optional("startPage", _startPage);
    fields.Optional("showTogglers", _showTogglers);
    fields.Optional("updateOnStart", _updateOnStart);
    fields.Optional("updateOnEnable", _updateOnEnable);
    fields.Optional("playSound", _playSound);
    fields.Optional("animatedTime", _animatedTime);
}

void ScrollPaginator::OnCreate()
{
    if (_viewMask)
        _viewMask->SetEnabled(true);
    // IsActive is also false without a scroll rect, so the lines below can use it unchecked.
    if (!IsActive())
        return SetIsActive(false);

    _scrollRect->SetVertical(false);
    _scrollRect->SetHorizontal(true);
    _scrollRect->onBeginDrag.Add(this, &ScrollPaginator::OnBeginDrag);
    _scrollRect->onDrag.Add(this, &ScrollPaginator::OnDrag);
    _scrollRect->onEndDrag.Add(this, &ScrollPaginator::OnEndDrag);
    _scrollRect->onValueChanged.Add(this, &ScrollPaginator::OnValueChanged);
    if (_togglers)
        _togglers->onTogglerClick.Add(this, &ScrollPaginator::OnToggleClick);
}

void ScrollPaginator::OnEnable()
{
    if (!_updateOnEnable)
        return;
    UpdateAnchors();
    // Anchoring rewinds the content, which would leave the only visible page out of view.
    if (_currentPage)
        _scrollRect->SetHorizontalNormalizedPosition(_pageDistance * static_cast<float>(_currentPageId));
}

void ScrollPaginator::Start()
{
    SetPagesCount(Count(_pagesItems));
    if (_updateOnStart)
    {
        UpdatePages();
        UpdateAnchors();
        // Hiding waits until UpdatePages has counted, since it can deactivate a page and inactive
        // ones are left out. The loop runs over a copy, so handlers of onSetVisible may change the
        // list.
        for (const auto& page : std::vector(_pagesItems))
            page->SetVisible(false);
    }
    SetPage(_startPage, false, true);
    if (_titles)
        _titles->Activate(*this);
    _isInitialized = true;
}

void ScrollPaginator::OnToggleClick(int pageId)
{
    if (!IsActive())
        return;
    if (pageId != _currentPageId && _playSound)
        App::SoundManager::PlaySound(App::ESound::paginator_swipe);
    OpenPage(pageId, true, false);
}

void ScrollPaginator::OnBeginDrag(const PointerEvent&)
{
    if (!IsActive())
        return;
    SetIsDragging(true);
    // A swipe reaches no further than the direct neighbours, so these two are shown. At either end
    // PageAt gives null and ShowPages skips it.
    ShowPages(_currentPageId - 1, _currentPageId - 1);
    ShowPages(_currentPageId + 1, _currentPageId + 1);
}

void ScrollPaginator::OnDrag(const PointerEvent&)
{
    if (!IsActive() || !_isDragging || !_currentPage)
        return;
    const float position = _scrollRect->HorizontalNormalizedPosition();
    if (const float limited = Clamp(position, _currentPageLimits.x, _currentPageLimits.y); limited != position)
        _scrollRect->SetHorizontalNormalizedPosition(limited);
}

void ScrollPaginator::OnEndDrag(const PointerEvent&)
{
    if (!_isDragging || !IsActive())
        return;
    SetIsDragging(false);

    const Vec2 rest = CalculateFinishPosition(Content()->AnchoredPosition(), _scrollRect->Velocity(), 0,
                                              _scrollRect->DecelerationRate());
    const Vec2 reach = Vec2(_currentPageId - 1, _currentPageId + 2) * _pageStep;
    const float finish = Clamp(rest.x, reach.x, reach.y);
    // The predicted scroll position is compared with page centres in anchor units. With three
    // pages and a finish of 0.7, the centres 1/6, 1/2 and 5/6 lie about 0.53, 0.2 and 0.13 away,
    // so page 2 wins.
    const auto distanceTo = [&](int pageId) { return std::abs(PageAt(pageId)->AnchoredCenter().x - finish); };

    int nearest = -1;
    for (int i = _currentPageId - 1; i <= _currentPageId + 1; ++i)
        if (PageAt(i) && (nearest < 0 || distanceTo(i) < distanceTo(nearest)))
            nearest = i;
    // Forced, because the nearest page may be the current one and the content still has to glide
    // back to it. onPageChanged then fires with two equal indices.
    OpenPage(nearest, true, true);
}

void ScrollPaginator::OnValueChanged(Vec2 position)
{
    if (_isDragging && _togglers)
        _togglers->SetCurrentPageSwipeValue(position.x);
}

ScrollPaginatorPage* ScrollPaginator::PageAt(int pageId) const
{
    return pageId < _pagesCount && HasIndex(_pagesItems, pageId) ? _pagesItems[pageId].Get() : nullptr;
}

void ScrollPaginator::ShowPages(int first, int last)
{
    // Both ends are included and either order works: 3 to 1 steps by -1 and shows 3, 2 and 1.
    const int step = last >= first ? 1 : -1;
    for (int i = first; i != last + step; i += step)
        if (auto* page = PageAt(i))
            page->SetVisible(true);
}

void ScrollPaginator::AnimateTo(int pageId, bool force)
{
    ShowPages(_currentPageId, pageId);
    // Being inactive blocks swipes and dot clicks during the tween, while the dragging flag lets
    // OnValueChanged move the dots.
    SetIsActive(false);
    SetIsDragging(true);

    const auto scrollTo = [this](float position)
    {
        _scrollRect->SetHorizontalNormalizedPosition(position);
        _scrollRect->onValueChanged(_scrollRect->NormalizedPosition());
    };
    _paginatorTweener = Tweens::Number(this, _scrollRect->HorizontalNormalizedPosition(),
                                       _pageDistance * static_cast<float>(pageId), _animatedTime, scrollTo);
    _paginatorTweener.OnComplete(
        [=, this]
        {
            // Ended first, so that a listener of onPageChanged finds the paginator active again.
            EndAnimation();
            SetCurrentPageId(pageId, false, force);
        });
}

void ScrollPaginator::EndAnimation()
{
    SetIsDragging(false);
    SetIsActive(true);
}

Vec2 ScrollPaginator::CalculateFinishPosition(Vec2 position, Vec2 velocity, int axis, float decelerationRate)
{
    constexpr float RestingSpeed = 1;
    const float step = Time::DeltaTime();
    const float damping = std::pow(decelerationRate, step);
    // With a damping of 1 or more the speed would not fall below RestingSpeed and the loop would
    // not end; a frame time of 0 gives exactly 1. With a damping of 0.5, a step of 0.5 and a
    // velocity of 8, the speeds 4, 2 and 1 move the content by 3.5.
    if (damping < 1 && std::isfinite(velocity[axis]))
        for (float speed = velocity[axis] * damping; std::abs(speed) >= RestingSpeed; speed *= damping)
            position[axis] += step * speed;

    // The scroll view does the conversion itself: the content is put at its resting place, the
    // normalized position is read, and the content goes back.
    const Vec2 present = Content()->AnchoredPosition();
    Content()->SetAnchoredPosition(position);
    const Vec2 finish = _scrollRect->NormalizedPosition();
    Content()->SetAnchoredPosition(present);
    return finish;
}
} // namespace VELKO
