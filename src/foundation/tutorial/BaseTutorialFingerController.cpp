/*
 * Holds what the finger gestures share: showing, hiding and pressing. Subclasses build their loop
 * in _sequence, which is killed here before the finger is shown or hidden anew.
 */
#include "foundation/tutorial/BaseTutorialFingerController.h"

namespace VELKO
{
void BaseTutorialFingerController::Show(bool active)
{
    if (!_fingerTransform)
        return;
    _sequence.Kill(true);
    Owner()->SetActive(active);
}

void BaseTutorialFingerController::HideFinger(bool immediately)
{
    _sequence.Kill();
    // The slow way leaves the object active until the fade is over, and the fade takes the place
    // of the gesture in _sequence.
    if (immediately)
        Owner()->SetActive(false);
    else
        _sequence = Sequence(this).Append(HideTweener()).AppendCallback([this] { Owner()->SetActive(false); });
}

void BaseTutorialFingerController::AppendPress(float scale)
{
    // With a negative zoom the release is skipped along with the press, so the scale stays
    // untouched.
    if (_zoomByClick >= 0)
        _sequence.Append(Tweens::Scale(_fingerSprite->Owner(), scale, PressTime));
}

void BaseTutorialFingerController::Bind(Fields& fields)
{
    fields.Optional("fingerTransform", _fingerTransform);
    fields.Optional("fingerSprite", _fingerSprite);
    fields.Optional("zoomByClick", _zoomByClick);
}
} // namespace VELKO
