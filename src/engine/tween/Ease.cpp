/*
 * Maps linear progress from 0 to 1 onto an easing curve. Only the "in" form of each family has a
 * formula; Evaluate splits the enum value into family and form, and mirrors the "in" curve to get
 * the other two. Amplitude matters to Elastic and Back, period to Elastic alone.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace VELKO
{
namespace
{
/// In the order of Ease, where each has an in, an out and an in-out form.
enum class Family
{
    Sine,
    Quad,
    Cubic,
    Quart,
    Quint,
    Expo,
    Circ,
    Elastic,
    Back,
    Bounce
};
constexpr int FormsPerFamily = 3;
constexpr float DefaultPeriod = 0.3f;
constexpr float Steepness = 10;

float BounceOut(float t)
{
    // Four parabolas, each half as wide as the one before; time counts in widths of the first half-arc.
    constexpr float TotalWidth = 2.75f;
    float time = t * TotalWidth;
    float peak = 0;
    float halfWidth = 1;
    for (int bounce = 0; bounce < 3 && time > peak + halfWidth; ++bounce)
    {
        // Peaks lie at 0, 1.5, 2.25 and 2.625, so the last arc ends at 2.75. For t = 0.5 the time
        // is 1.375, in the second arc, and the result is about 0.766.
        peak += halfWidth * 1.5f;
        halfWidth /= 2;
    }
    time -= peak;
    return 1 - halfWidth * halfWidth + time * time;
}

float ElasticIn(float t, float amplitude, float period)
{
    // The arcsine needs an amplitude of at least 1. Its phase makes the curve reach 1 at t = 1.
    amplitude = std::max(amplitude, 1.0f);
    const float phase = std::asin(1 / amplitude);
    const float turns = (t - 1) / (period > 0 ? period : DefaultPeriod);
    return -amplitude * std::exp2(Steepness * (t - 1)) * std::sin(turns * 2 * Pi - phase);
}

float EaseIn(Family family, float t, float amplitude, float period)
{
    switch (family)
    {
    case Family::Sine: return 1 - std::cos(t * Pi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(Steepness * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: return ElasticIn(t, amplitude, period);
    case Family::Back: return t * t * ((amplitude + 1) * t - amplitude);
    case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}
} // namespace

float Evaluate(Ease ease, float progress, float amplitude, float period)
{
    // The ends are settled here because a formula can miss them: Expo gives 1/1024 at 0.
    if (ease == Ease::Linear || progress <= 0 || progress >= 1)
        return Clamp01(progress);

    // OutQuad has index 4, so family 1 and form 1: at 0.25 it gives 1 - 0.75 * 0.75 = 0.4375.
    const int index = ToInt(ease) - ToInt(Ease::InSine);
    const auto in = [&](float t) { return EaseIn(static_cast<Family>(index / FormsPerFamily), t, amplitude, period); };
    switch (index % FormsPerFamily)
    {
    case 0: return in(progress);
    case 1: return 1 - in(1 - progress);
    default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}
} // namespace VELKO
