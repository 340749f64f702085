#pragma once

#include "engine/Engine.h"

namespace VELKO
{
/// Geometry, in the plane as the engine is, and statistics.
struct MathExtensions
{
    static Vec2 RotateAroundPoint(Vec2 point, Vec2 pivot, float degrees)
    {
        return pivot + Rotated(point - pivot, degrees);
    }
    /// Around the rectangle's centre, or around the origin; x outermost, minus before plus.
    static std::array<Vec2, 4> GetCorners(const Rect& bounds, bool includePosition = true);
    static Rect TransformBounds(const GameObject& object, const Rect& bounds)
    {
        return object.LocalToWorld().Bounds(bounds);
    }
    static Rect InverseTransformBounds(const GameObject& object, const Rect& bounds);
    static std::vector<Vec2> GetWorldCorners(const Collider* collider);
    static bool HasLayer(std::uint32_t mask, int layer) { return (mask >> layer & 1) != 0; }
    /// Degrees clockwise from up, in [0, 360).
    static float Angle(Vec2 vector);
    static bool IsZero(Vec2 vector) { return Approximately(vector.x, 0) && Approximately(vector.y, 0); }

    /// Over the values from `start` up to but excluding `end`; 0 where there are none.
    static double Mean(std::span<const double> values, std::size_t start = 0, std::size_t end = All);
    /// A range that starts after the first value is taken as a sample, and so divides by one less.
    static double Variance(std::span<const double> values, std::size_t start = 0, std::size_t end = All);
    static double StandardDeviation(std::span<const double> values, std::size_t start = 0, std::size_t end = All);

    /// When a shot of this speed first meets a steadily moving target; 0 if it never does.
    static float FirstOrderInterceptTime(float shotSpeed, Vec2 relativePosition, Vec2 relativeVelocity);
    static Vec2 FirstOrderIntercept(Vec2 shooterPosition, Vec2 shooterVelocity, float shotSpeed, Vec2 targetPosition,
                                    Vec2 targetVelocity);

    static int CommonHashCode(std::u16string_view text);

    static constexpr std::size_t All = std::numeric_limits<std::size_t>::max();
};

/// Keeps a value in the bits of a mask.
struct BitMaskPacker
{
    explicit BitMaskPacker(std::uint32_t bits);

    int PackVariable(int value) const { return static_cast<int>(static_cast<std::uint32_t>(value) << offset & mask); }
    int UnpackVariable(int packed) const
    {
        return static_cast<int>((static_cast<std::uint32_t>(packed) & mask) >> offset);
    }

    /// Each coordinate in hundredths, rounded up, as a signed 16-bit number.
    static int PackPositionVariable(Vec2 position);
    static Vec2 UnpackPositionVariable(int packed);

    std::uint32_t mask;
    int offset;
};
} // namespace VELKO
