#pragma once

#include "engine/Engine.h"
#include "levels/model/LevelEnums.h"

namespace VELKO::Levels
{
class LocationItem;
}

namespace VELKO::Modes
{
/// The way into one event and out again. In the story it shows its event face while the event is on, in its own
/// location its story face, and in another event's it hides.
///
/// Fields: locationType, button, canvasGroup, storyModePanel, specialModePanel; byPosition slides it to hiddenPosition
/// instead of fading it.
class UIBaseISpecialModeButton : public Component
{
public:
    /// Runs before the event opens, and is handed what opens it.
    using ClickAction = std::function<void(UIBaseISpecialModeButton*, Action)>;

    void Initialize(const Levels::LocationItem*, ClickAction clickAction) { _clickAction = std::move(clickAction); }
    void CheckActivation(const Levels::LocationItem* locationItem);
    /// Whether it is in use on this screen.
    bool IsActive() const { return _isActive; }

    void Bind(Fields& fields) override;
    void OnCreate() override;

protected:
    /// Whether the event can be played now.
    virtual bool CheckActivation() = 0;
    virtual void LoadSpecialLocation() = 0;
    virtual void ActivateSpecialMode(bool active);
    virtual void ShowSpecialInfo(bool /*animated*/) {}

    void OnModeChangeStatus(bool);
    void Show(bool animated);
    void Hide(bool animated);

private:
    void ActivateSimpleMode();
    void ShowFace(bool special);
    void OnButtonClick();
    void LoadSimpleLocation();

    Ref<CanvasGroup> _canvasGroup;
    Levels::ELocationType _locationType = Levels::ELocationType::None;
    Ref<Button> _button;
    bool _byPosition = false;
    Vec2 _hiddenPosition{0};
    Ref<GameObject> _storyModePanel;
    Ref<GameObject> _specialModePanel;

    bool _isActive = false;
    bool _goSpecialMode = false;
    Tween _tweener;
    ClickAction _clickAction;
};
} // namespace VELKO::Modes
