/*
 * Leaves the state of a popup to its panel's tweener and runs the screen hooks around each
 * transition. Show switches the objects on and dims the backdrop first, then passes OnAfterShow to
 * the tweener as its end callback. Hide switches the objects off only in that end callback, so the
 * exit can be seen. State changes return through the tweener's event and raise the show and hide
 * events of the base class.
 */
#include "foundation/screens/IPopupScreen.h"

#include "foundation/screens/ScreenTweener.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"

namespace VELKO::Screens
{
namespace
{
constexpr float FadeTime = 0.5f;
}

EScreenState IPopupScreen::ScreenState() const
{
    return _screenTweener ? _screenTweener->ScreenState() : EScreenState::CLOSE;
}

void IPopupScreen::SetScreenState(EScreenState state)
{
    _screenTweener->SetScreenState(state);
}

void IPopupScreen::Show(bool animated, bool force)
{
    // Tested here although the tweener tests it too, because OnBeforeShow must not run for a
    // refused show.
    if (!_screenTweener->CanShow() && !force)
        return;
    OnBeforeShow();
    _screenTweener->Show(animated, force, [this] { OnAfterShow(); });
}

void IPopupScreen::Hide(bool animated, bool force)
{
    if (!_screenTweener->CanHide() && !force)
        return;
    OnBeforeHide();
    _screenTweener->Hide(animated, force, [this] { OnAfterHide(); });
}

void IPopupScreen::Bind(Fields& fields)
{
    // These defaults are set before the fields are read, so that a field can replace them.
    _mainObject = Owner();
    _mainCanvas = GetComponent<Canvas>();
    _mainCanvasGroup = GetComponent<CanvasGroup>();
    _fadeImage = PartOf<Graphic>(Owner()->Find("Fade"));
    _screenTweener = PartOf<ScreenTweener>(Owner()->Find("Panel"));

    fields.Optional("mainCanvas", _mainCanvas);
    fields.Optional("mainCanvasGroup", _mainCanvasGroup);
    fields.Optional("fadeImage", _fadeImage);
    fields.Optional("fadeValue", _fadeValue);
    fields.Optional("closeButtons", _closeButtons);
    // The field is demanded only when the lookup of "Panel" gave no tweener.
    if (_screenTweener)
        fields.Optional("screenTweener", _screenTweener);
    else
        fields.Required("screenTweener", _screenTweener);
    IScreen::Bind(fields);
}

void IPopupScreen::OnCreate()
{
    // The tweener is set up first, since the base call hides the popup through it.
    if (_screenTweener)
        _screenTweener->OnCreate();
    IScreen::OnCreate();
    // Added last, so the state changes of the set-up above raise no events on the popup. The
    // tweener reports only the new state, so NONE stands in for the old one; the base then passes
    // on every state but NONE, also a repeated one.
    if (_screenTweener)
        _screenTweener->onScreenStateChange.Add(this, [this](EScreenState state)
                                                { OnScreenStateChange(state, EScreenState::NONE); });
}

void IPopupScreen::Start()
{
    for (const auto& button : _closeButtons)
        button->onClick.Add(this, &IPopupScreen::OnCloseClick);
}

void IPopupScreen::OnCloseClick()
{
    if (_screenTweener->CanHide())
        Hide(true, false);
}

void IPopupScreen::ActivateFade()
{
    if (!_fadeImage)
        return;
    // Stops a fade-out that is still running, which would otherwise pull the alpha the other way.
    Tweens::Kill(_fadeImage);
    _fadeImage->SetEnabled(true);
    _fadeImage->SetAlpha(0);
    Tweens::Fade(_fadeImage, _fadeValue, FadeTime);
}

void IPopupScreen::DeactivateFade()
{
    if (!_fadeImage)
        return;
    Tweens::Kill(_fadeImage);
    // The image stays enabled until OnAfterHide, which cuts this fade off if the panel's exit is
    // shorter.
    Tweens::Fade(_fadeImage, 0, FadeTime);
}

void IPopupScreen::OnBeforeShow()
{
    IScreen::OnBeforeShow();
    // Taken again when the entrance ends; a popup whose entrance is cut short still reports its own show.
    _showTime = Clock::UtcNow();
    ActivateFade();
}

void IPopupScreen::OnAfterShow()
{
    _showTime = Clock::UtcNow();
}

void IPopupScreen::OnBeforeHide()
{
    DeactivateFade();
}

void IPopupScreen::OnAfterHide()
{
    IScreen::OnAfterHide();
    if (_fadeImage)
        _fadeImage->SetEnabled(false);
}

void IPopupScreen::SetScreenState(bool state)
{
    IScreen::SetScreenState(state);
    if (_mainCanvas)
        _mainCanvas->SetEnabled(state);
    // A group whose interactable flag already matches is left alone.
    if (_mainCanvasGroup && _mainCanvasGroup->Interactable() != state)
        CanvasGroupAdvancedMethods::SetState(_mainCanvasGroup, state, true);
}
} // namespace VELKO::Screens
