/*
 * Finds the colliders under a world point by testing the registered instances and sorting the hits
 * by their place in the hierarchy. The test runs in the object's local space, against the polygon
 * from the fields or, without one, the object's rectangle.
 */
#include "engine/input/Collider.h"

#include "engine/scene/Fields.h"

namespace VELKO
{
REGISTER_COMPONENT(Collider);

namespace
{
// Sibling indices from the root down. Vectors compare element by element, so a child at {0, 2, 1}
// ranks above its parent at {0, 2} and comes first in the descending sort.
std::vector<int> PlaceInHierarchy(const Collider* collider)
{
    std::vector<int> place;
    for (const GameObject* object = collider->Owner(); object; object = object->Parent())
        place.insert(place.begin(), object->SiblingIndex());
    return place;
}
} // namespace

std::vector<Collider*> Collider::At(Vec2 worldPoint, std::uint32_t layers, int maxHits)
{
    std::vector<Collider*> hits;
    for (Component* component : ComponentType::Of<Collider>().instances)
    {
        auto* collider = static_cast<Collider*>(component);
        if (collider && collider->IsActiveAndEnabled() && (layers >> collider->Owner()->Layer() & 1) != 0 &&
            collider->Contains(worldPoint))
            hits.push_back(collider);
    }
    std::ranges::stable_sort(hits, std::greater{}, PlaceInHierarchy);
    hits.resize(std::min(hits.size(), static_cast<std::size_t>(std::max(maxHits, 0))));
    return hits;
}

bool Collider::Contains(Vec2 worldPoint) const
{
    const Vec2 scale = Owner()->LossyScale();
    // A scale of zero cannot be inverted.
    if (scale.x == 0 || scale.y == 0)
        return false;
    const Vec2 point = Owner()->InverseTransformPoint(worldPoint);
    if (_corners.empty())
        return Owner()->LocalRect().Contains(point);

    // Counts the edges crossed towards greater x; an odd count is inside. The strict comparison on
    // one side only counts a shared corner once and skips level edges, which InverseLerp could not
    // divide by.
    bool inside = false;
    Vec2 from = _corners.back();
    for (const Vec2 to : _corners)
    {
        if ((from.y > point.y) != (to.y > point.y) && point.x < Lerp(from.x, to.x, InverseLerp(from.y, to.y, point.y)))
            inside = !inside;
        from = to;
    }
    return inside;
}

void Collider::Bind(Fields& fields)
{
    std::vector<float> numbers;
    fields.Optional("polygon", numbers);
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
        _corners.emplace_back(numbers[i], numbers[i + 1]);
}
} // namespace VELKO
