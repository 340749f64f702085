#pragma once

#include "engine/scene/GameObject.h"

namespace VELKO
{
/// Finds what lies under a point of the screen, in pixels from the lower left corner.
class HitTest
{
public:
    /// The object of the topmost graphic that takes input there, or null.
    static GameObject* At(Vec2 screenPoint);
    /// The object whose pointer handlers a press there would reach, or null.
    static GameObject* PressTargetAt(Vec2 screenPoint);

    /// A screen point at which a press reaches `object` or something below it; the centre when that serves.
    static std::optional<Vec2> FindTapPoint(const GameObject* object);
    /// Every object with a pointer handler that a tap could reach now, without buttons that are not interactable.
    static std::vector<GameObject*> Tappable();
};

} // namespace VELKO
