/*
 * Plays a click or a vertical swipe in a loop at the finger's own place in the interface. Show
 * resets the finger and frames the gesture with a fade in and a fade out, and AppendGesture
 * supplies the part between. A gesture set in the fields starts by itself whenever the object is
 * enabled.
 */
#include "foundation/tutorial/UITutorialFingerController.h"

namespace VELKO
{
REGISTER_COMPONENT(UITutorialFingerController);

void UITutorialFingerController::Show(bool active, EFingerGesture gesture, float delay)
{
    if (!_fingerSprite || !_fingerTransform)
        return;

    Show(active);
    // Becoming active may have started the finger's own gesture.
    _sequence.Kill();
    _fingerSprite->SetAlpha(0);
    // Swipes start from this point and run to plus or minus the swipe length.
    _fingerTransform->SetAnchoredPosition(Vec2(0));
    if (!active)
        return;

    _fingerSprite->Owner()->SetLocalScale(1);
    // The delay is a step of the sequence, so it comes back in each round and not just before the
    // first.
    _sequence = Sequence(this).AppendInterval(delay).Append(Tweens::Fade(_fingerSprite, 1, FadeTime));
    AppendGesture(gesture);
    _sequence.Append(HideTweener()).AppendInterval(RestTime).SetLoops(Tween::Forever);
}

void UITutorialFingerController::AppendGesture(EFingerGesture gesture)
{
    constexpr float AfterClickTime = 0.2f;
    // Without a gesture the finger merely fades in and out.
    if (gesture == EFingerGesture::None)
        return;

    AppendPress(_zoomByClick);
    if (gesture == EFingerGesture::Click)
    {
        // Only a click lets go again; a swipe keeps the pressed scale while it moves and fades.
        AppendPress(1);
        _sequence.AppendInterval(AfterClickTime);
        return;
    }
    // Any gesture left other than SwipeDownToUp goes down: a length of 200 ends at -200.
    const float end = gesture == EFingerGesture::SwipeDownToUp ? _swipeLength : -_swipeLength;
    _sequence.Append(Tweens::AnchorPosY(_fingerTransform, end, _swipeDuration));
}

void UITutorialFingerController::Bind(Fields& fields)
{
    BaseTutorialFingerController::Bind(fields);
    fields.Optional("enabledState", _enabledState);
    fields.Optional("swipeLength", _swipeLength);
    fields.Optional("swipeDuration", _swipeDuration);
}

void UITutorialFingerController::OnEnable()
{
    // Calls the virtual Show, so a subclass adds its own parts here too, and without a delay.
    if (_enabledState != EFingerGesture::None)
        Show(true, _enabledState);
}
} // namespace VELKO
