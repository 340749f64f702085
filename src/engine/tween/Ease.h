#pragma once

#include "engine/core/Enum.h"

namespace VELKO
{
VELKO_ENUM(Ease, int, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
           InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
           InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
           InOutBounce);

/// With this a back ease overshoots by a tenth.
inline constexpr float DefaultEaseAmplitude = 1.70158f;

/// Maps a progress from 0 to 1. `amplitude` shapes the back and elastic eases; `period` is the length of an elastic
/// swing as a fraction of the whole, or 0 for the usual one.
float Evaluate(Ease ease, float progress, float amplitude = DefaultEaseAmplitude, float period = 0);
} // namespace VELKO
