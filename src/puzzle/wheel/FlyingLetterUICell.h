#pragma once

#include "foundation/effects/AnimatorEventReceiver.h"
#include "puzzle/wheel/ILetterObject.h"

namespace VELKO::Words
{
/// A copy of a letter that flies to a counter.
/// Fields: letterImage, moveEase, timeAnimation, controlAnimationTime, letterAnimation, letterAnimationEventReceiver.
class FlyingLetterUICell : public ILetterObject
{
public:
    using FinishCallback = std::function<void(FlyingLetterUICell*)>;

    /// Starts on `from` and at its size; `useDuplicateForSizeDetect` also counts the scales of its parents.
    void Initialize(Sprite sprite, const GameObject* from, Vec2 moveTo, float timeToFly, bool useDuplicateForSizeDetect,
                    FinishCallback finishCallback);
    void Initialize(Sprite sprite, Vec2 worldPosition, Vec2 moveTo, float timeToFly, FinishCallback finishCallback);
    char16_t Letter() const override { return u' '; }

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnAnimatorEventHandler(const std::string& param);

    Ease _moveEase = Ease::InBack;
    Ref<Animator> _letterAnimation;
    Ref<AnimatorEventReceiver> _letterAnimationEventReceiver;
    /// Seconds to wait after arriving.
    float _timeAnimation = 0;
    bool _controlAnimationTime = false;
    Sequence _sequence;
};
} // namespace VELKO::Words
