/*
 * Runs the strip of event buttons together with the lives panel. Initialize hands each button
 * OnModeButtonClick as its click action, so a click on an event face first flies a life to that
 * button and only then runs the callback that opens the event. Show and Hide both move the strip
 * through SlideTo, which keeps a single tween.
 */
#include "modes/buttons/UILocationSpecialModesButtons.h"

#include "levels/screen/CurrentPlay.h"

namespace VELKO::Modes
{
REGISTER_COMPONENT(UILocationSpecialModesButtons);

namespace
{
constexpr float SlideTime = 0.5f;
}

void UILocationSpecialModesButtons::Bind(Fields& fields)
{
    fields.Required("specialButtons", _specialButtons);
    fields.Required("livesPanel", _livesPanel);
    fields.Required("hiddenPosition", _hiddenPosition);
    fields.Optional("blockerPanel", _blockerPanel);
}

void UILocationSpecialModesButtons::Initialize(const Levels::LocationItem* locationItem)
{
    for (const auto& button : _specialButtons)
        button->Initialize(locationItem, std::bind_front(&UILocationSpecialModesButtons::OnModeButtonClick, this));
}

void UILocationSpecialModesButtons::CheckActivation(const Levels::LocationItem* locationItem)
{
    for (const auto& button : _specialButtons)
        button->CheckActivation(locationItem);
    _livesPanel->CheckActive();
}

void UILocationSpecialModesButtons::OnModeButtonClick(UIBaseISpecialModeButton* button, Action callback)
{
    SetBlocked(true);
    _livesPanel->FlyTo(button->Owner(),
                       [this, callback]
                       {
                           // The block is lifted before the callback runs, so the strip is usable
                           // again whatever the callback goes on to do.
                           SetBlocked(false);
                           Invoke(callback);
                       });
}

void UILocationSpecialModesButtons::SetBlocked(bool blocked)
{
    if (_blockerPanel)
        _blockerPanel->SetActive(blocked);
}

void UILocationSpecialModesButtons::Show(bool animated)
{
    // Hide leaves the owner switched off, so it is switched on before it slides in.
    Owner()->SetActive(true);
    SlideTo(Vec2(0), animated);
    CheckActivation(Levels::CurrentPlay::Location());
}

void UILocationSpecialModesButtons::Hide(bool animated)
{
    SlideTo(_hiddenPosition, animated, [this] { Owner()->SetActive(false); });
}

void UILocationSpecialModesButtons::SlideTo(Vec2 position, bool animated, Action callback)
{
    _tweener.Kill();
    if (animated)
    {
        _tweener = Tweens::AnchorPos(Owner(), position, SlideTime).OnComplete(std::move(callback));
        return;
    }
    Owner()->SetAnchoredPosition(position);
    // Without animation the callback runs before SlideTo returns, so after Hide(false) the strip
    // is already off.
    Invoke(callback);
}
} // namespace VELKO::Modes
