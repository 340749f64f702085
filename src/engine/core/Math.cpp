/*
 * Does the arithmetic behind the engine's vectors, rectangles, colours and affine maps, with no
 * shared state. Degenerate input gets a plain result: NaN, a zero length or a zero vector gives
 * zero, and a flat map inverts to zero axes. Rotated borrows its matrix from Affine::From, so both
 * turn the same way.
 */
#include "engine/core/Math.h"

#include <charconv>
#include <cstdint>
#include <glm/common.hpp>
#include <limits>
#include <utility>

namespace VELKO
{
int RoundToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    // Casting NaN or an out-of-range double to int is undefined behaviour, so both are dealt with
    // before the cast.
    return std::isnan(value)
               ? 0
               : static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

bool Approximately(float a, float b)
{
    constexpr float Tolerance = 1e-6f;
    // Relative for large values, with an absolute floor of 1e-12 near zero. Around 1000 the
    // allowed gap is about 0.001.
    return std::abs(a - b) <= Tolerance * std::max({std::abs(a), std::abs(b), Tolerance});
}

float Repeat(float value, float length)
{
    // Floor, unlike truncation, brings negatives into range: -1 with length 3 gives -1 + 3 = 2.
    return length == 0 ? 0 : value - std::floor(value / length) * length;
}

Vec2 Normalized(Vec2 v)
{
    const float length = Length(v);
    return length > 0 ? v / length : Vec2(0);
}

Vec2 Rotated(Vec2 v, float degrees)
{
    return Affine::From(Vec2(0), degrees, Vec2(1)).Direction(v);
}

Rect Rect::FromCorners(Vec2 a, Vec2 b)
{
    return {glm::min(a, b), glm::abs(b - a)};
}

bool Rect::Contains(Vec2 point) const
{
    // The upper edges are excluded, so two rectangles that share an edge do not both contain a
    // point on it.
    return point.x >= position.x && point.y >= position.y && point.x < position.x + size.x &&
           point.y < position.y + size.y;
}

Rect Rect::Intersection(const Rect& other) const
{
    const Vec2 low = glm::max(Min(), other.Min());
    return {low, glm::max(glm::min(Max(), other.Max()) - low, Vec2(0))};
}

std::optional<Color> Color::Parse(std::string_view text)
{
    static constexpr std::pair<std::string_view, std::string_view> Palette[] = {
        {"ink", "#3B2A20"},   {"cream", "#FFF6E3"},  {"fern", "#3E8E5A"}, {"deepFern", "#1F4D3A"},
        {"honey", "#F5B335"}, {"coral", "#E8674A"},  {"wood", "#8A5330"}, {"white", "#FFFFFF"},
        {"black", "#000000"}, {"clear", "#00000000"}};
    for (const auto& [name, hex] : Palette)
        if (text == name)
            text = hex;

    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha))
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Without alpha the digits move up a byte: "#F5B335" becomes 0xF5B335FF, and red sits in the
    // top byte either way.
    if (!hasAlpha)
        bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale)
{
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(degrees * DegToRad);
    const float cosine = std::cos(degrees * DegToRad);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const
{
    // A 4 by 2 rectangle turned by 90 degrees gives (0, 4) + (2, 0), a size of 2 by 4.
    const Vec2 size = glm::abs(x * rect.size.x) + glm::abs(y * rect.size.y);
    return {Point(rect.Center()) - size * 0.5f, size};
}

Affine Affine::Inverse() const
{
    constexpr float Collapsed = 1e-20f;
    const float determinant = x.x * y.y - y.x * x.y;
    if (std::abs(determinant) < Collapsed)
        return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)};
    // Needs the inverted axes from the line above, and makes the old origin map back to zero.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}
} // namespace VELKO
