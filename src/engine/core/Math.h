#pragma once

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

namespace VELKO
{
using Vec2 = glm::vec2;
using Vec2Int = glm::ivec2;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

inline float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

/// Unlike std::clamp this accepts crossed limits; the lower one then wins.
template <class T>
T Clamp(T value, T low, T high)
{
    return value < low ? low : (value > high ? high : value);
}
template <class T>
T LerpUnclamped(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}
template <class T>
T Lerp(const T& from, const T& to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}
inline float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Halves round to the even neighbour; values beyond the range of int saturate.
int RoundToInt(double value);
bool Approximately(float a, float b);
/// Wraps a value into [0, length).
float Repeat(float value, float length);

inline float Dot(Vec2 a, Vec2 b)
{
    return a.x * b.x + a.y * b.y;
}
inline float Length(Vec2 v)
{
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vec2 a, Vec2 b)
{
    return Length(b - a);
}
/// The zero vector stays zero.
Vec2 Normalized(Vec2 v);
/// Turns a vector anticlockwise.
Vec2 Rotated(Vec2 v, float degrees);

/// An axis-aligned rectangle given by its lower left corner and its size.
struct Rect
{
    Vec2 position{0};
    Vec2 size{0};

    static Rect FromCorners(Vec2 a, Vec2 b);
    Vec2 Min() const { return position; }
    Vec2 Max() const { return position + size; }
    Vec2 Center() const { return position + size * 0.5f; }
    bool Contains(Vec2 point) const;
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// A colour with straight alpha, each channel from 0 to 1.
struct Color
{
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// Reads "#RRGGBB", "#RRGGBBAA" or a name of the palette, such as "ink" or "honey".
    static std::optional<Color> Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

/// A 2D affine map: the images of the two axes and of the origin.
struct Affine
{
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    static Affine From(Vec2 position, float degrees, Vec2 scale);
    Vec2 Direction(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 Point(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    /// The smallest axis-aligned rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;
    /// A map that has collapsed to a line or a point inverts to one that sends everything to zero.
    Affine Inverse() const;
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const
    {
        return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
    }
};
} // namespace VELKO
