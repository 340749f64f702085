#pragma once

#include "engine/Engine.h"

namespace VELKO
{
struct SequenceExtensions
{
    static void SafeKill(const Tween& tween, bool complete = false) { tween.Kill(complete); }
    static bool IfSafeActive(const Tween& tween) { return tween.IsActive(); }
};

struct TweenersExtensions
{
    /// Counts in whole numbers and always ends on `finishValue`. The tween dies with `owner`.
    static Tween DoNumber(const Object* owner, int startValue, int finishValue, float duration,
                          std::function<void(int)> setValue);
    static Tween DoNumberText(Text* label, int startValue, int finishValue, float duration);
};
} // namespace VELKO
