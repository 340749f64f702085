#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace VELKO
{
class Fields;

/// What happens at the ends of a scroll view.
VELKO_ENUM(EScrollMovement, int, Unrestricted, Elastic, Clamped);

struct ScrollRange
{
    float min = 0;
    float max = 0;

    float Clamp(float position) const { return VELKO::Clamp(position, min, max); }
};

/// The feel of scrolling along one axis, in canvas units.
struct ScrollMotion
{
    void Bind(Fields& fields);

    /// Where content goes that the finger pulls to `position`: past an end it follows less and less.
    float Pull(float position, ScrollRange range, float viewSize) const;
    /// Smooths the speed of a drag that moved `distance` in this frame.
    static float TrackSpeed(float speed, float distance, float seconds);
    /// Lets released content run out or spring back for one frame.
    void Coast(float& position, float& speed, ScrollRange range, float seconds) const;

    EScrollMovement movement = EScrollMovement::Elastic;
    bool inertia = true;
    float decelerationRate = 0.135f;
    /// About the seconds that springing back takes.
    float elasticity = 0.1f;
};
} // namespace VELKO
