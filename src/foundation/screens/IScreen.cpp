/*
 * Gives a screen without animation: Show and Hide test the state, then run the before and after
 * hooks back to back, without writing the state themselves. Writing it through SetScreenState
 * raises onShow or onHide first and the general event after that. The overload that takes a bool
 * is separate and only switches the main object here.
 */
#include "foundation/screens/IScreen.h"

namespace VELKO::Screens
{
void IScreen::SetScreenState(EScreenState state)
{
    // The new state is stored before the hook runs, so listeners already read it.
    OnScreenStateChange(state, std::exchange(_screenState, state));
}

const std::string& IScreen::Name()
{
    // The object's name is kept from the first call on, so a later renaming is not seen.
    if (_name.empty())
        _name = Owner()->Name();
    return _name;
}

void IScreen::Show(bool, bool force)
{
    if (ScreenState() != EScreenState::CLOSE && !force)
        return;
    OnBeforeShow();
    OnAfterShow();
}

void IScreen::Hide(bool, bool force)
{
    if (ScreenState() != EScreenState::OPEN && !force)
        return;
    OnBeforeHide();
    OnAfterHide();
}

void IScreen::OnShow(Action callback)
{
    onShow.Clear();
    onShow.Add(nullptr, std::move(callback));
}

void IScreen::OnHide(Action callback)
{
    onHide.Clear();
    onHide.Add(nullptr, std::move(callback));
}

void IScreen::Bind(Fields& fields)
{
    fields.Optional("screenName", _name);
    fields.Optional("mainObject", _mainObject);
    BindScreen(fields);
}

void IScreen::SetDefaultState()
{
    // Forced, because a new screen is in NONE, from which a plain hide is refused.
    Hide(false, true);
    SetScreenState(EScreenState::CLOSE);
}

void IScreen::OnScreenStateChange(EScreenState state, EScreenState oldValue)
{
    if (state == oldValue)
        return;
    if (state == EScreenState::CLOSE)
        onHide();
    else if (state == EScreenState::OPEN)
        onShow();
    onScreenStateChange(state);
}

void IScreen::OnBeforeShow()
{
    _showEvent = true;
    SetScreenState(true);
}

void IScreen::OnAfterHide()
{
    _showEvent = false;
    SetScreenState(false);
}

void IScreen::SetScreenState(bool state)
{
    if (_mainObject)
        _mainObject->SetActive(state);
}
} // namespace VELKO::Screens
