/*
 * Computes corners, angles, statistics and intercepts, and packs a point into one integer. The
 * statistics cut their range with one shared helper, and the deviation builds on the variance,
 * which builds on the mean. An intercept is solved as a time first and then turned into a point.
 * Packing gives each coordinate one half of a 32-bit word.
 */
#include "foundation/helpers/MathExtensions.h"

#include <bit>

namespace VELKO
{
namespace
{
constexpr float PositionPrecision = 100;
constexpr std::uint32_t XBits = 0xFFFF0000;
constexpr std::uint32_t YBits = 0x0000FFFF;

// Clamps both ends, so an oversized `end` such as All is fine. Cutting the tail first leaves
// `start` valid as an offset: of five values, 1 to 3 gives the second and third, and a start
// beyond the end gives none.
std::span<const double> Slice(std::span<const double> values, std::size_t start, std::size_t end)
{
    values = values.first(std::min(end, values.size()));
    return values.subspan(std::min(start, values.size()));
}
} // namespace

std::array<Vec2, 4> MathExtensions::GetCorners(const Rect& bounds, bool includePosition)
{
    const Vec2 low = includePosition ? bounds.Min() : bounds.size * -0.5f;
    const Vec2 high = low + bounds.size;
    return {low, Vec2(low.x, high.y), Vec2(high.x, low.y), high};
}

Rect MathExtensions::InverseTransformBounds(const GameObject& object, const Rect& bounds)
{
    return object.LocalToWorld().Inverse().Bounds(bounds);
}

std::vector<Vec2> MathExtensions::GetWorldCorners(const Collider* collider)
{
    std::vector<Vec2> corners;
    // Without a collider the list stays empty.
    if (collider)
        for (const Vec2 corner : GetCorners(collider->Owner()->LocalRect()))
            corners.push_back(collider->Owner()->TransformPoint(corner));
    return corners;
}

float MathExtensions::Angle(Vec2 vector)
{
    // With x as the first argument the angle runs clockwise from up. Left, (-1, 0), comes out as
    // -90 and becomes 270; the remainder brings 360 back to 0.
    return std::fmod(std::atan2(vector.x, vector.y) * RadToDeg + 360, 360.0f);
}

double MathExtensions::Mean(std::span<const double> values, std::size_t start, std::size_t end)
{
    values = Slice(values, start, end);
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double MathExtensions::Variance(std::span<const double> values, std::size_t start, std::size_t end)
{
    values = Slice(values, start, end);
    // The values are already cut, so the mean must take its default range here.
    const double mean = Mean(values);
    double sum = 0;
    for (const double value : values)
        sum += (value - mean) * (value - mean);
    // Signed, so an empty range with a later start gives -1 and ends in 0. For 2, 4, 6 from index
    // 1 the squares sum to 2 and the divisor is 1.
    const auto divisor = std::ssize(values) - (start > 0 ? 1 : 0);
    return divisor > 0 ? sum / static_cast<double>(divisor) : 0;
}

double MathExtensions::StandardDeviation(std::span<const double> values, std::size_t start, std::size_t end)
{
    return std::sqrt(Variance(values, start, end));
}

float MathExtensions::FirstOrderInterceptTime(float shotSpeed, Vec2 relativePosition, Vec2 relativeVelocity)
{
    constexpr float Negligible = 0.001f;
    const float speedSquared = Dot(relativeVelocity, relativeVelocity);
    if (speedSquared < Negligible)
        return 0;

    // The times at which the target's distance equals the shot's path solve a*t² + b*t + c = 0.
    const float a = speedSquared - shotSpeed * shotSpeed;
    const float b = 2 * Dot(relativeVelocity, relativePosition);
    const float c = Dot(relativePosition, relativePosition);
    // At equal speeds the square term vanishes, leaving -c / b, which is positive only for a
    // closing target. Position (10, 0), velocity (-5, 0) and shot speed 5 give b = -100, c = 100
    // and time 1.
    if (std::abs(a) < Negligible)
        return b < 0 ? -c / b : 0;
    const float discriminant = b * b - 4 * a * c;
    if (discriminant < 0)
        return 0;
    // Sorted because a negative `a`, from a shot faster than the target, swaps the roots. Position
    // (10, 0), velocity (0, 3) and speed 5 give -2.5 and 2.5, so the later one is used.
    const auto [early, late] =
        std::minmax({(-b - std::sqrt(discriminant)) / (2 * a), (-b + std::sqrt(discriminant)) / (2 * a)});
    return early >= 0 ? early : std::max(late, 0.0f);
}

Vec2 MathExtensions::FirstOrderIntercept(Vec2 shooterPosition, Vec2 shooterVelocity, float shotSpeed,
                                         Vec2 targetPosition, Vec2 targetVelocity)
{
    const Vec2 velocity = targetVelocity - shooterVelocity;
    // A time of 0 leaves the target's present position as the result.
    return targetPosition + velocity * FirstOrderInterceptTime(shotSpeed, targetPosition - shooterPosition, velocity);
}

int MathExtensions::CommonHashCode(std::u16string_view text)
{
    // Unsigned, so that overflow wraps as defined. "ab" gives 97 * 31 + 98 = 3105.
    std::uint32_t hash = 0;
    for (const char16_t letter : text)
        hash = hash * 31 + letter;
    return static_cast<int>(hash);
}

// The offset is the mask's lowest set bit, 16 for XBits. An empty mask would count 32 zeros, too
// far for a 32-bit shift, so it gets 0.
BitMaskPacker::BitMaskPacker(std::uint32_t bits) : mask(bits), offset(bits != 0 ? std::countr_zero(bits) : 0) {}

int BitMaskPacker::PackPositionVariable(Vec2 position)
{
    // 1.234 is stored as 124. Only -327.68 to 327.67 fits; beyond that the mask cuts off the upper
    // bits.
    const auto pack = [](std::uint32_t bits, float value)
    { return BitMaskPacker(bits).PackVariable(RoundToInt(std::ceil(value * PositionPrecision))); };
    return pack(XBits, position.x) | pack(YBits, position.y);
}

Vec2 BitMaskPacker::UnpackPositionVariable(int packed)
{
    // The 16-bit cast restores the sign: 65535 becomes -1, and so -0.01.
    const auto unpack = [packed](std::uint32_t bits)
    { return static_cast<std::int16_t>(BitMaskPacker(bits).UnpackVariable(packed)); };
    return Vec2(unpack(XBits), unpack(YBits)) / PositionPrecision;
}
} // namespace VELKO
