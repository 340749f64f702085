#include "foundation/helpers/TweenExtensions.h"

namespace VELKO
{
Tween TweenersExtensions::DoNumber(const Object* owner, int startValue, int finishValue, float duration,
                                   std::function<void(int)> setValue)
{
    // The progress is tweened rather than the number, which a float would not hold exactly.
    const double distance = static_cast<double>(finishValue) - startValue;
    return Tweens::Number(owner, 0, 1, duration,
                          [=](float progress) { setValue(RoundToInt(startValue + distance * progress)); })
        .OnComplete([=] { setValue(finishValue); });
}

Tween TweenersExtensions::DoNumberText(Text* label, int startValue, int finishValue, float duration)
{
    return label ? DoNumber(label, startValue, finishValue, duration, [label](int value) { label->SetNumber(value); })
                 : Tween();
}
} // namespace VELKO
