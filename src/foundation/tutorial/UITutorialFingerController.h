#pragma once

#include "foundation/tutorial/BaseTutorialFingerController.h"

namespace VELKO
{
VELKO_ENUM(EFingerGesture, int, None, Click, SwipeUpToDown, SwipeDownToUp);

/// A finger that loops a tap or a swipe. Its style is "finger".
///
/// Fields: enabledState, the gesture that it starts by itself when it becomes active; swipeLength; swipeDuration.
class UITutorialFingerController : public BaseTutorialFingerController
{
public:
    GameObject* FingerTransform() const { return _fingerTransform; }

    /// The delay is part of every pass.
    virtual void Show(bool active, EFingerGesture gesture, float delay = 0);
    using BaseTutorialFingerController::Show;

    void InitWithClick() { Show(true, EFingerGesture::Click); }
    void InitWithSwipeUpToDown() { Show(true, EFingerGesture::SwipeUpToDown); }
    void InitWithSwipeDownToUp() { Show(true, EFingerGesture::SwipeDownToUp); }

    void Bind(Fields& fields) override;
    void OnEnable() override;

private:
    void AppendGesture(EFingerGesture gesture);

    EFingerGesture _enabledState = EFingerGesture::None;
    float _swipeLength = 1;
    float _swipeDuration = 0.5f;
};
} // namespace VELKO
