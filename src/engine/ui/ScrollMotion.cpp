/*
 * Holds the physics of scrolling, with no state of its own beyond its settings. During a drag Pull
 * limits the position and TrackSpeed follows the speed; after it, Coast moves both on frame by
 * frame.
 */
#include "engine/ui/ScrollMotion.h"

#include "engine/scene/Fields.h"

namespace VELKO
{
namespace
{
constexpr float RubberStiffness = 0.55f;
constexpr float SpeedSmoothingSeconds = 0.05f;
constexpr float RestSpeed = 1;
constexpr float RestDistance = 0.1f;
} // namespace

void ScrollMotion::Bind(Fields& fields)
{
    fields.Optional("movement", movement);
    fields.Optional("inertia", inertia);
    fields.Optional("decelerationRate", decelerationRate);
    fields.Optional("elasticity", elasticity);
}

float ScrollMotion::Pull(float position, ScrollRange range, float viewSize) const
{
    if (movement == EScrollMovement::Unrestricted)
        return position;
    const float inside = range.Clamp(position);
    if (movement == EScrollMovement::Clamped || viewSize <= 0)
        return inside;
    const float stretch = (position - inside) * RubberStiffness;
    // The further the pull, the less it yields, and the overshoot stays below the view's size.
    // Pulling 100 past the end of a 500 view gives 55 * 500 / 555, about 49.5.
    return inside + stretch * viewSize / (std::abs(stretch) + viewSize);
}

float ScrollMotion::TrackSpeed(float speed, float distance, float seconds)
{
    // Blends in each frame by its length, so one of 0.01 seconds counts for a fifth. A frame
    // without duration keeps the old speed.
    return seconds > 0 ? Lerp(speed, distance / seconds, seconds / SpeedSmoothingSeconds) : speed;
}

void ScrollMotion::Coast(float& position, float& speed, ScrollRange range, float seconds) const
{
    const float inside = range.Clamp(position);
    if (movement == EScrollMovement::Elastic && position != inside && elasticity > 0)
    {
        // A critically damped spring, solved exactly so that a long frame cannot make it swing.
        const float stiffness = 2 / elasticity;
        const float excess = position - inside;
        const float push = (speed + stiffness * excess) * seconds;
        const float decay = std::exp(-stiffness * seconds);
        position = inside + (excess + push) * decay;
        speed = (speed - stiffness * push) * decay;
        // The spring only ever comes closer to the edge, so the last bit is skipped to let it
        // rest.
        if (std::abs(position - inside) < RestDistance)
        {
            position = inside;
            speed = 0;
        }
        return;
    }

    // The rate is the share of speed left after one second, whatever the frame rate: at 0.25, half
    // is left after half a second.
    speed *= std::pow(decelerationRate, seconds);
    if (!inertia || std::abs(speed) < RestSpeed)
        speed = 0;
    position += speed * seconds;
    // Elastic movement may run past the end here, and the spring above catches it in the next
    // call.
    if (movement == EScrollMovement::Clamped && position != range.Clamp(position))
    {
        position = range.Clamp(position);
        speed = 0;
    }
}
} // namespace VELKO
