/*
 * Drives a button that leads into one event and back to the story. CheckActivation chooses a face
 * from the type of the current location, ShowFace records the choice in _goSpecialMode, and
 * OnButtonClick reads it to decide where a click leads. Subclasses supply the test for whether the
 * event can be played and the way it is loaded. Show and Hide share _tweener and kill the running
 * tween before they start another.
 */
#include "modes/buttons/UIBaseISpecialModeButton.h"

#include "foundation/ui/ButtonFeedback.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "levels/model/LocationItem.h"
#include "levels/screen/CurrentPlay.h"
#include "modes/events/SpecialGameModeController.h"
#include "screens/menu/MenuUIManager.h"

namespace VELKO::Modes
{
using namespace Levels;

namespace
{
constexpr float ShowTime = 0.5f;
}

void UIBaseISpecialModeButton::Bind(Fields& fields)
{
    fields.Required("locationType", _locationType);
    fields.Required("button", _button);
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("storyModePanel", _storyModePanel);
    fields.Required("specialModePanel", _specialModePanel);
    fields.Optional("byPosition", _byPosition);
    fields.Optional("hiddenPosition", _hiddenPosition);
}

void UIBaseISpecialModeButton::OnCreate()
{
    _button->onClick.Add(this, &UIBaseISpecialModeButton::OnButtonClick);
}

void UIBaseISpecialModeButton::CheckActivation(const LocationItem* locationItem)
{
    // Only ShowFace sets the flag again, so each path that ends in Hide leaves the button counted
    // as not in use. With _locationType Special_Zoo, the zoo's location gives the story face, a
    // Simple one the event face if the event can be played, and Special_Paris or a null location
    // hides the button.
    _isActive = false;
    const ELocationType type = locationItem ? locationItem->LocationType() : ELocationType::None;
    if (type == _locationType)
        ActivateSimpleMode();
    else if (type == ELocationType::Simple || type == ELocationType::FreeGame)
        ActivateSpecialMode(CheckActivation());
    else
        Hide(false);
}

void UIBaseISpecialModeButton::OnModeChangeStatus(bool)
{
    CheckActivation(CurrentPlay::Location());
}

void UIBaseISpecialModeButton::ActivateSpecialMode(bool active)
{
    if (!active)
        return Hide(false);
    ShowFace(true);
    // ShowFace has just switched the owner on, so this is false only when a parent is off; the
    // button then jumps to its end state.
    const bool animated = Owner()->ActiveInHierarchy();
    Show(animated);
    ShowSpecialInfo(animated);
}

void UIBaseISpecialModeButton::ActivateSimpleMode()
{
    ShowFace(false);
}

void UIBaseISpecialModeButton::ShowFace(bool special)
{
    Owner()->SetActive(true);
    _storyModePanel->SetActive(!special);
    _specialModePanel->SetActive(special);
    _goSpecialMode = special;
    _isActive = true;
}

void UIBaseISpecialModeButton::OnButtonClick()
{
    ButtonFeedback::Light();
    // The click action guards only the way into the event and decides when the loading it is
    // handed runs. The way back to the story never passes through it.
    if (!_goSpecialMode)
        LoadSimpleLocation();
    else if (_clickAction)
        _clickAction(this, Guarded(this, [this] { LoadSpecialLocation(); }));
    else
        LoadSpecialLocation();
}

void UIBaseISpecialModeButton::LoadSimpleLocation()
{
    const auto leave = [] { Screens::MenuUIManager::PlaySimpleLevel(); };
    if (SpecialGameModeController::CanExitFromScene())
        leave();
    else
        SpecialGameModeController::CheckExitAction(leave);
}

void UIBaseISpecialModeButton::Show(bool animated)
{
    _tweener.Kill();
    Owner()->SetActive(true);
    // Whatever will not be animated is put in its end state at once: a sliding button becomes
    // visible before it moves, and a fading one stands at zero before it appears. Without
    // animation both are set.
    if (!animated || _byPosition)
        CanvasGroupAdvancedMethods::Show(_canvasGroup, true);
    if (!animated || !_byPosition)
        _button->Owner()->SetAnchoredPosition(Vec2(0));
    if (animated)
        _tweener = _byPosition ? Tweens::AnchorPos(_button->Owner(), Vec2(0), ShowTime)
                               : CanvasGroupAdvancedMethods::Show(_canvasGroup, ShowTime, true);
}

void UIBaseISpecialModeButton::Hide(bool animated)
{
    _tweener.Kill();
    // The object goes off only after the slide or fade is complete, or the player would not see
    // it.
    const auto switchOff = [this] { Owner()->SetActive(false); };
    if (animated)
    {
        _tweener = _byPosition ? Tweens::AnchorPos(_button->Owner(), _hiddenPosition, ShowTime).OnComplete(switchOff)
                               : CanvasGroupAdvancedMethods::Hide(_canvasGroup, ShowTime, true, switchOff);
        return;
    }
    if (_byPosition)
        _button->Owner()->SetAnchoredPosition(_hiddenPosition);
    else
        CanvasGroupAdvancedMethods::Hide(_canvasGroup, true);
    switchOff();
}
} // namespace VELKO::Modes
