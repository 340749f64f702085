#pragma once

#include "foundation/tasks/PoolManager.h"

namespace VELKO
{
/// One dot of the row. Its mark slides towards the neighbouring dot during a swipe. Fields: button, activeImage.
class ScrollPaginatorToggler : public Component
{
public:
    using Callback = std::function<void(ScrollPaginatorToggler*)>;

    /// `distance` is the gap between two dots.
    void Initialize(float distance, Callback callback);
    void SetStatus(bool status, bool resetPosition);
    void SetPosition(bool right, float fraction);
    Vec2 GetAnchoredPosition(bool right, float fraction) const;

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnButtonClick() { Invoke(_callback, this); }

    Ref<Button> _button;
    Ref<Graphic> _activeImage;
    Callback _callback;
    Vec2 _minPosition{0};
};

/// The row of dots under the pages, with its two arrows.
/// Fields: layoutGroup, baseToggler, and optionally buttons (the object that holds the arrows), leftButton,
/// rightButton.
class ScrollPaginatorTogglers : public Component
{
public:
    void Initialize(int pages);
    void SetCurrentPageId(int pageId);
    /// `value` is the normalized scroll position.
    void SetCurrentPageSwipeValue(float value);

    Event<int> onTogglerClick;

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void CheckPoolManagers();
    void OnLeftButtonClick();
    void OnRightButtonClick();
    void OnToggleClick(ScrollPaginatorToggler* toggler);

    Ref<RowLayout> _layoutGroup;
    Ref<GameObject> _buttonsRectTransform;
    Ref<Button> _leftButton;
    Ref<Button> _rightButton;
    Prefab<ScrollPaginatorToggler> _baseToggler;
    std::vector<Ref<ScrollPaginatorToggler>> _togglers;
    std::optional<PoolManager<ScrollPaginatorToggler>> _togglersPoolManager;
    int _currentPage = 0;
};
} // namespace VELKO
