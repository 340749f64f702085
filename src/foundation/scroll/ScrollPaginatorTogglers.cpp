/*
 * Shows the current page as a row of dots and reports clicks as the page wanted. Initialize takes
 * one dot per page from a pool; each dot calls back with itself, and the row turns that into an
 * index. Dots and arrows only raise onTogglerClick. The marks move when SetCurrentPageId settles
 * them or SetCurrentPageSwipeValue slides them, and only the former changes _currentPage.
 */
#include "foundation/scroll/ScrollPaginatorTogglers.h"

#include "foundation/helpers/CollectionExtensions.h"

namespace VELKO
{
REGISTER_COMPONENT(ScrollPaginatorToggler);
REGISTER_COMPONENT(ScrollPaginatorTogglers);

void ScrollPaginatorToggler::Initialize(float distance, Callback callback)
{
    // One mark width plus the gap: a mark 20 wide and a gap of 10 give 30.
    _minPosition = {_activeImage->Owner()->Size().x + distance, 0};
    _callback = std::move(callback);
}

void ScrollPaginatorToggler::SetStatus(bool status, bool resetPosition)
{
    _activeImage->SetEnabled(status);
    // At fraction 0 the side makes no difference: the mark goes back to (0, 0).
    if (resetPosition)
        SetPosition(true, 0);
}

void ScrollPaginatorToggler::SetPosition(bool right, float fraction)
{
    _activeImage->Owner()->SetAnchoredPosition(GetAnchoredPosition(right, fraction));
}

Vec2 ScrollPaginatorToggler::GetAnchoredPosition(bool right, float fraction) const
{
    return Lerp(Vec2(0), right ? _minPosition : -_minPosition, fraction);
}

void ScrollPaginatorToggler::Bind(Fields& fields)
{
    fields.Required("button", _button);
    fields.Required("activeImage", _activeImage);
}

void ScrollPaginatorToggler::OnCreate()
{
    _button->onClick.Add(this, &ScrollPaginatorToggler::OnButtonClick);
}

void ScrollPaginatorTogglers::Initialize(int pages)
{
    CheckPoolManagers();
    _togglersPoolManager->ClearUsedObjects(false);
    _togglers.clear();
    for (int i = 0; i < pages; ++i)
    {
        const Ref<ScrollPaginatorToggler> toggler = _togglersPoolManager->GetObject(false);
        toggler->Owner()->SetName(fmt::format("Toggler_{}", i));
        toggler->Initialize(_layoutGroup->Spacing(),
                            [this](ScrollPaginatorToggler* clicked) { OnToggleClick(clicked); });
        toggler->Owner()->SetActive(true);
        // Lights the first dot until SetCurrentPageId chooses another.
        toggler->SetStatus(i == 0, true);
        _togglers.push_back(toggler);
    }
    _togglersPoolManager->DisableCreatedObjects();
    Layout::Rebuild(_layoutGroup->Owner());
    if (_buttonsRectTransform)
        _buttonsRectTransform->SetActive(!_togglers.empty());
}

void ScrollPaginatorTogglers::SetCurrentPageId(int pageId)
{
    _currentPage = pageId;
    for (int i = 0; i < Count(_togglers); ++i)
        _togglers[i]->SetStatus(i == pageId, true);
}

void ScrollPaginatorTogglers::SetCurrentPageSwipeValue(float value)
{
    // With three dots and a value of 0.25, page is 0.5: the mark of dot 0 slides half way right,
    // that of dot 1 sits half way left, and dot 2, 1.5 pages off, is switched off. A lone dot
    // multiplies by 0 and stays in place.
    const float page = value * static_cast<float>(Count(_togglers) - 1);
    for (int i = 0; i < Count(_togglers); ++i)
    {
        const float offset = page - static_cast<float>(i);
        const bool isNear = std::abs(offset) <= 1;
        _togglers[i]->SetStatus(isNear, false);
        if (isNear)
            _togglers[i]->SetPosition(offset >= 0, std::abs(offset));
    }
}

void ScrollPaginatorTogglers::Bind(Fields& fields)
{
    fields.Required("layoutGroup", _layoutGroup);
    fields.Required("baseToggler", _baseToggler);
    fields.Optional("buttons", _buttonsRectTransform);
    fields.Optional("leftButton", _leftButton);
    fields.Optional("rightButton", _rightButton);
}

void ScrollPaginatorTogglers::OnCreate()
{
    if (_leftButton)
        _leftButton->onClick.Add(this, &ScrollPaginatorTogglers::OnLeftButtonClick);
    if (_rightButton)
        _rightButton->onClick.Add(this, &ScrollPaginatorTogglers::OnRightButtonClick);
}

void ScrollPaginatorTogglers::CheckPoolManagers()
{
    // Built on first use, because the pool needs the prefab and the row that Bind reads.
    if (!_togglersPoolManager)
        _togglersPoolManager.emplace(_baseToggler, _layoutGroup->Owner());
}

void ScrollPaginatorTogglers::OnLeftButtonClick()
{
    if (_currentPage > 0)
        onTogglerClick(_currentPage - 1);
}

void ScrollPaginatorTogglers::OnRightButtonClick()
{
    if (_currentPage < Count(_togglers) - 1)
        onTogglerClick(_currentPage + 1);
}

void ScrollPaginatorTogglers::OnToggleClick(ScrollPaginatorToggler* toggler)
{
    onTogglerClick(IndexOf(_togglers, toggler));
}
} // namespace VELKO
