#pragma once

#include "engine/scene/GameObject.h"

namespace VELKO
{
/// An area of the world that can be found by a point: its object's rectangle, or a polygon in local space.
class Collider : public Component
{
public:
    static constexpr std::uint32_t AllLayers = ~0u;

    /// The enabled colliders that contain a world point, those later in the hierarchy (drawn on top) first.
    /// `layers` has one bit for each layer to search.
    static std::vector<Collider*> At(Vec2 worldPoint, std::uint32_t layers = AllLayers, int maxHits = 16);

    bool Contains(Vec2 worldPoint) const;
    void Bind(Fields& fields) override;

private:
    std::vector<Vec2> _corners;
};
} // namespace VELKO
