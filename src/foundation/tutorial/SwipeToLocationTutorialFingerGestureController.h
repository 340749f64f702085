#pragma once

#include "foundation/tutorial/UITutorialFingerController.h"

namespace VELKO
{
/// A finger with moving lines along its swipe. Its style is "finger.swipe_lines".
class SwipeToLocationTutorialFingerGestureController : public UITutorialFingerController
{
public:
    void Show(bool active, EFingerGesture gesture, float delay = 0) override;
    using UITutorialFingerController::Show;
    void HideFinger(bool immediately) override;

    void Bind(Fields& fields) override;

private:
    void SetLinesShown(bool shown);

    Ref<Animator> _linesAnimator;
    Ref<Canvas> _linesCanvas;
};
} // namespace VELKO
