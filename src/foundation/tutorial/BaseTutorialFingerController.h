#pragma once

#include "engine/Engine.h"

namespace VELKO
{
/// A pointing finger that teaches a gesture by looping it. Its object is active only while it shows.
///
/// Fields: fingerTransform, the part that moves; fingerSprite; zoomByClick, the pressed scale (negative for none).
class BaseTutorialFingerController : public Component
{
public:
    bool IsActive() const { return Owner()->ActiveSelf() && _sequence.IsActive(); }
    void Show(bool active);
    virtual void HideFinger(bool immediately);

    void Bind(Fields& fields) override;
    void OnDisable() override { HideFinger(true); }

protected:
    static constexpr float FadeTime = 0.4f;
    static constexpr float PressTime = 0.25f;
    static constexpr float RestTime = 0.5f;

    Tween HideTweener() const { return Tweens::Fade(_fingerSprite, 0, FadeTime); }
    /// Scales the picture as a step of the gesture, if this finger presses at all.
    void AppendPress(float scale);

    Ref<GameObject> _fingerTransform;
    Ref<Graphic> _fingerSprite;
    float _zoomByClick = -1;
    Sequence _sequence;
};
} // namespace VELKO
