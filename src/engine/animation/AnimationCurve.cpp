/*
 * Keeps keys sorted by time and runs a cubic through each neighbouring pair. A key has one slope,
 * used on both of its sides, so the curve passes through it without a corner. AddKey keeps the
 * times distinct, so no span that Slope or Evaluate divides by is zero. Smoothing reads the
 * neighbouring keys and therefore comes after all of them have been added.
 */
#include "engine/animation/AnimationCurve.h"

#include "engine/core/Strings.h"
#include "engine/tween/Ease.h"

namespace VELKO
{
namespace
{
constexpr int SpansPerEase = 32;

float Slope(const AnimationCurve::Key& from, const AnimationCurve::Key& to)
{
    return (to.value - from.value) / (to.time - from.time);
}

AnimationCurve Sample(Ease ease)
{
    AnimationCurve curve;
    for (int i = 0; i <= SpansPerEase; ++i)
    {
        const float time = static_cast<float>(i) / SpansPerEase;
        curve.AddKey(time, Evaluate(ease, time));
    }
    curve.SmoothAllTangents();
    return curve;
}
} // namespace

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    AnimationCurve curve;
    curve.AddKey(startTime, startValue);
    curve.AddKey(endTime, endValue);
    curve.SmoothAllTangents();
    return curve;
}

std::size_t AnimationCurve::AddKey(float time, float value, float slope)
{
    // This finds the first key that is not earlier, so inserting there keeps the order. The
    // returned index holds until a key with an earlier time is inserted.
    auto place = std::ranges::lower_bound(_keys, time, {}, &Key::time);
    if (place == _keys.end() || place->time != time)
        place = _keys.emplace(place);
    *place = {time, value, slope};
    return static_cast<std::size_t>(place - _keys.begin());
}

void AnimationCurve::SmoothTangents(std::size_t index)
{
    if (_keys.size() < 2 || index >= _keys.size())
        return;
    // An end key has one span, which then counts as both. With the keys 0: 0, 0.4: 1.2 and 1: 1,
    // the middle one gets the mean of 3 and -0.33, about 1.33, while the last gets -0.33.
    const std::size_t before = index == 0 ? 0 : index - 1;
    const std::size_t after = std::min(index, _keys.size() - 2);
    _keys[index].slope = (Slope(_keys[before], _keys[before + 1]) + Slope(_keys[after], _keys[after + 1])) / 2;
}

void AnimationCurve::SmoothAllTangents()
{
    for (std::size_t i = 0; i < _keys.size(); ++i)
        SmoothTangents(i);
}

float AnimationCurve::Evaluate(float time) const
{
    if (_keys.empty())
        return 0;
    // A time equal to a key's falls into the span that starts there, and the last key's own time
    // gives the last value.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin())
        return _keys.front().value;
    if (next == _keys.end())
        return _keys.back().value;

    const Key& previous = *(next - 1);
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    const float rest = 1 - t;
    // The first part eases between the two values, and the second bends the path to the slopes and
    // vanishes at both keys. Slopes are per unit of time, hence the factor span. From 0 to 1 with
    // flat slopes, t = 0.25 gives 0.156.
    return previous.value + (next->value - previous.value) * t * t * (3 - 2 * t) +
           span * t * rest * (previous.slope * rest - next->slope * t);
}

bool ParseField(Fields&, std::string_view text, AnimationCurve& curve)
{
    if (text.find(':') == std::string_view::npos)
    {
        // An unknown name still leaves a usable linear curve behind, but is reported as a failure.
        const auto ease = ParseEnum<Ease>(text, true);
        curve = Sample(ease.value_or(Ease::Linear));
        return ease.has_value();
    }

    curve.Clear();
    std::vector<std::size_t> keysWithoutSlope;
    for (const std::string& key : Split(text, ';'))
    {
        const auto words = SplitWords(Replace(key, ":", " "));
        if (words.size() < 2 || words.size() > 3 ||
            !std::ranges::all_of(words, [](const std::string& word) { return ParseFloat(word).has_value(); }))
            return false;
        const bool hasSlope = words.size() == 3;
        const auto index =
            curve.AddKey(*ParseFloat(words[0]), *ParseFloat(words[1]), hasSlope ? *ParseFloat(words[2]) : 0);
        if (!hasSlope)
            keysWithoutSlope.push_back(index);
    }
    for (const std::size_t index : keysWithoutSlope)
        curve.SmoothTangents(index);
    return true;
}
} // namespace VELKO
