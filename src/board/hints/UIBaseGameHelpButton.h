#pragma once

#include "engine/Engine.h"
#include "foundation/events/GameEventsManager.h"

namespace VELKO::Levels
{
class LevelItem;
}

namespace VELKO::Board
{
/// A small button beside the letter wheel. It can slide in from the screen's edge, and calls for attention now and
/// then while it is left alone. Its fields default to the objects of the style "help".
class UIBaseGameHelpButton : public Component
{
public:
    bool Interactable() const { return _button->Interactable(); }
    void SetInteractable(bool interactable) { _button->SetInteractable(interactable); }
    void OnPress() { PlayAnimState("Press"); }
    virtual void CheckInteractive() { SetInteractable(true); }
    virtual void ResetStatus(const Levels::LevelItem* level);

    void Bind(Fields& fields) override;
    void OnCreate() override;

protected:
    /// Seconds between a button becoming available and its entrance.
    static constexpr float AppearDelay = 2;

    virtual void OnButtonClick() = 0;
    virtual void OnGameActionHandler(EGameAction action, const ActionData& data);
    virtual void CheckVisibility(const Levels::LevelItem* level) = 0;
    /// For the current level.
    void CheckVisibility();
    /// Slides in or out. A slide that another replaces does not call back.
    virtual void PlayMove(bool forward, Action callback = nullptr);
    /// Shows the panel and slides it in a little later, or slides it out and hides it.
    void SetPresent(bool present, Action onAppear, Action onHidden);
    /// Fades the icons and panels out while a timed bonus covers them.
    void FadeFace(bool hidden, float time);

    void PlayAnimState(std::string_view state);
    void StartIdle();
    void StopIdle() { _idle.Stop(); }
    void ResetIdleTimer() { StartIdle(); }

    Ref<GameObject> _mainPanel;
    Ref<GameObject> _containerPanel;
    Ref<Animator> _buttonAnimator;

private:
    void OnAnimationEventHandler(const std::string& name);
    Task Idle();

    Ref<Button> _button;
    std::vector<Ref<Graphic>> _iconImages;
    std::vector<Ref<CanvasGroup>> _activePanels;
    bool _hideByDefault = false;
    Vec2 _startPosition{0};
    float _animationHelpDelay = 30;

    TaskHandle _idle;
    TaskHandle _entrance;
    Tween _move;
    bool _isLeaving = false;
};
} // namespace VELKO::Board
