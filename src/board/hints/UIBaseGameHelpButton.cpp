/*
 * Shows, hides and animates a button whose subclasses decide when it is available. ResetStatus
 * clears the state left from before and asks the subclass through CheckVisibility, which can
 * answer with SetPresent to start a delayed entrance or a slide out. PlayMove does the sliding and
 * may be overridden. Apart from that, a looping task started with the level plays the idle
 * animation after a pause.
 */
#include "board/hints/UIBaseGameHelpButton.h"

#include "board/hints/HintLevels.h"
#include "foundation/tasks/CoroutineExecutor.h"

namespace VELKO::Board
{
void UIBaseGameHelpButton::ResetStatus(const Levels::LevelItem* level)
{
    _move.Kill();
    _isLeaving = false;
    // With the panel off before CheckVisibility, SetPresent(true) finds the button absent and
    // plays its entrance anew.
    _mainPanel->SetActive(false);
    if (_containerPanel)
        _containerPanel->SetAnchoredPosition(_hideByDefault ? _startPosition : Vec2(0));
    CheckVisibility(level);
}

void UIBaseGameHelpButton::OnGameActionHandler(EGameAction action, const ActionData&)
{
    if (action == EGameAction::LevelStart || action == EGameAction::GameEnable)
        StartIdle();
    else if (action == EGameAction::LevelEnd || action == EGameAction::GameDisable)
        StopIdle();
}

void UIBaseGameHelpButton::CheckVisibility()
{
    CheckVisibility(HintLevels::Current());
}

void UIBaseGameHelpButton::PlayMove(bool forward, Action callback)
{
    constexpr float slideTime = 0.5f;
    _move.Kill();
    // Without a container there is nothing to slide, but the callback still has to run: SetPresent
    // relies on it to switch the panel off.
    if (!_containerPanel)
        return Invoke(std::move(callback));
    _move = Tweens::AnchorPos(_containerPanel, forward ? Vec2(0) : _startPosition, slideTime)
                .OnComplete(std::move(callback));
}

void UIBaseGameHelpButton::SetPresent(bool present, Action onAppear, Action onHidden)
{
    // A button on its way out counts as gone, so that a grant at that moment brings it back.
    if (present == (_mainPanel->ActiveSelf() && !_isLeaving))
        return;
    // If the button is withdrawn during the two-second wait, the pending entrance must not slide
    // it in afterwards.
    _entrance.Stop();
    // Killing a slide out also drops its callback, which would otherwise switch off the panel of a
    // button just brought back.
    _move.Kill();
    _isLeaving = !present;
    if (present)
    {
        // The panel is active during the wait already, so a second SetPresent(true) returns early
        // and does not restart the delay.
        _mainPanel->SetActive(true);
        const auto enter = [this, onAppear = std::move(onAppear)]
        {
            PlayMove(true);
            Invoke(onAppear);
        };
        _entrance = CoroutineExecutor::Perform(enter, AppearDelay, this);
        return;
    }
    PlayMove(false,
             [this, onHidden = std::move(onHidden)]
             {
                 _isLeaving = false;
                 _mainPanel->SetActive(false);
                 Invoke(onHidden);
             });
}

void UIBaseGameHelpButton::FadeFace(bool hidden, float time)
{
    const float alpha = hidden ? 0 : 1;
    for (Graphic* icon : _iconImages)
        Tweens::Fade(icon, alpha, time);
    for (CanvasGroup* panel : _activePanels)
        Tweens::Fade(panel, alpha, time);
}

void UIBaseGameHelpButton::PlayAnimState(std::string_view state)
{
    if (!_buttonAnimator || !_buttonAnimator->HasState(state))
        return;
    _buttonAnimator->SetEnabled(true);
    _buttonAnimator->Play(state, 0);
}

void UIBaseGameHelpButton::OnAnimationEventHandler(const std::string& name)
{
    // After "finish" the animator stays off until PlayAnimState switches it on again.
    if (name == "finish")
        _buttonAnimator->SetEnabled(false);
    else if (name == "complete")
        PlayAnimState("Empty");
}

void UIBaseGameHelpButton::StartIdle()
{
    // Dropping the running wait first makes the delay count from zero again. A delay of 0 or less
    // means no idle animation, which also keeps the loop in Idle from spinning without a pause.
    StopIdle();
    if (_mainPanel->ActiveInHierarchy() && _animationHelpDelay > 0 && _buttonAnimator &&
        _buttonAnimator->HasState("Idle"))
        _idle = StartTask(Idle());
}

Task UIBaseGameHelpButton::Idle()
{
    while (true)
    {
        co_await WaitForSeconds(_animationHelpDelay);
        if (_buttonAnimator->Owner()->ActiveInHierarchy())
            PlayAnimState("Idle");
    }
}

void UIBaseGameHelpButton::Bind(Fields& fields)
{
    _mainPanel = Owner()->Find("Panel");
    _containerPanel = Owner()->Find("Container");
    _button = Owner()->GetComponentInChildren<Button>(true);
    _buttonAnimator = Owner()->GetComponentInChildren<Animator>(true);
    if (!_mainPanel || !_button)
        fields.Source().Report("a help button needs a Panel and a Button below it");
    fields.Optional("iconImages", _iconImages);
    fields.Optional("activePanels", _activePanels);
    fields.Optional("hideByDefault", _hideByDefault);
    fields.Optional("startPosition", _startPosition);
    fields.Optional("animationHelpDelay", _animationHelpDelay);
}

void UIBaseGameHelpButton::OnCreate()
{
    _button->onClick.Add(this, &UIBaseGameHelpButton::OnButtonClick);
    if (_buttonAnimator)
        _buttonAnimator->onEvent.Add(this, &UIBaseGameHelpButton::OnAnimationEventHandler);
    GameEventsManager::onHappenedSceneAction.Add(this, &UIBaseGameHelpButton::OnGameActionHandler);
}
} // namespace VELKO::Board
