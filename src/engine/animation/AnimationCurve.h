#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace VELKO
{
class Fields;

/// A cubic curve through keys. It holds its first and last value outside them.
class AnimationCurve
{
public:
    struct Key
    {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);

    /// Replaces a key at the same time. Returns the key's index.
    std::size_t AddKey(float time, float value, float slope = 0);
    /// Gives a key the mean slope of the spans beside it.
    void SmoothTangents(std::size_t index);
    void SmoothAllTangents();
    void Clear() { _keys.clear(); }
    const std::vector<Key>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }

    /// Zero for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Key> _keys;
};

/// Reads keys, "0: 0; 0.4: 1.2; 1: 1" (a second number is the key's slope), or an ease's name for its curve from 0
/// to 1.
bool ParseField(Fields& fields, std::string_view text, AnimationCurve& curve);
} // namespace VELKO
