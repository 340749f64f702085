#pragma once

#include "engine/Engine.h"

namespace VELKO
{
/// One page of a ScrollPaginator. Fields: title, its object in the title strip; canvas, by default the own object's.
/// A page without a canvas is deactivated while it is out of sight, and UpdatePages then no longer counts it.
class ScrollPaginatorPage : public Component
{
public:
    bool IsActive() const { return Owner()->ActiveSelf(); }
    bool IsOpen() const { return _isOpen; }
    Vec2 AnchoredCenter() const { return (Owner()->AnchorMin() + Owner()->AnchorMax()) * 0.5f; }

    virtual void Initialize() {}
    /// Whether the page is part of the row at all.
    virtual void SetActive(bool active);
    virtual void SetVisible(bool visible);
    virtual void OnOpen();
    virtual void OnClose();
    virtual void SetAnchored(Vec2 anchorMin, Vec2 anchorMax, bool resetSize);

    Event<bool> onSetActive;
    Event<bool> onSetVisible;
    Event<bool> ontSetState;

    void Bind(Fields& fields) override;

private:
    Ref<Canvas> _canvas;
    Ref<GameObject> _titleRectTransform;
    bool _isOpen = false;
};
} // namespace VELKO
