/*
 * Adds lines to the swiping finger and keeps them in step with it. The base class runs the
 * gesture, while the canvas and the animator of the lines are switched together here.
 */
#include "foundation/tutorial/SwipeToLocationTutorialFingerGestureController.h"

namespace VELKO
{
REGISTER_COMPONENT(SwipeToLocationTutorialFingerGestureController);

void SwipeToLocationTutorialFingerGestureController::Show(bool active, EFingerGesture gesture, float delay)
{
    UITutorialFingerController::Show(active, gesture, delay);
    // Only the switching on is done here. When the finger's object goes inactive, OnDisable calls
    // HideFinger, which switches the lines off.
    if (active)
        SetLinesShown(true);
}

void SwipeToLocationTutorialFingerGestureController::HideFinger(bool immediately)
{
    UITutorialFingerController::HideFinger(immediately);
    // The lines vanish at once, even when the finger itself takes its time to fade.
    SetLinesShown(false);
}

void SwipeToLocationTutorialFingerGestureController::SetLinesShown(bool shown)
{
    if (_linesCanvas)
        _linesCanvas->SetEnabled(shown);
    if (_linesAnimator)
        _linesAnimator->SetEnabled(shown);
}

void SwipeToLocationTutorialFingerGestureController::Bind(Fields& fields)
{
    UITutorialFingerController::Bind(fields);
    fields.Required("linesAnimator", _linesAnimator);
    fields.Required("linesCanvas", _linesCanvas);
}
} // namespace VELKO
