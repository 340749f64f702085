/*
 * Resolves a screen point to the object that takes input there, and searches the other way for a
 * point at which a given object can be pressed. The search asks the same hit test that presses go
 * through, so overlapping widgets, filters and the exclusive root count in both directions. It
 * tries a fixed pattern of points, so a widget that shows only between them is not found.
 */
#include "engine/input/HitTest.h"

#include "engine/input/Handlers.h"
#include "engine/input/Input.h"
#include "engine/render/Stage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace VELKO
{
namespace
{
/// Fractions of a widget's width and height to try, from the centre outwards.
constexpr std::array Probes{0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};

// Enabled filters on the hit object and its parents can each veto the point.
bool PassesFilters(const GameObject* hit, Vec2 screenPoint)
{
    const Canvas* canvas = Canvas::RootOf(hit);
    for (const GameObject* object = hit; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (auto* filter = dynamic_cast<IHitFilter*>(component.get());
                filter && component->IsEnabled() &&
                !filter->IsRaycastLocationValid(screenPoint, canvas ? canvas->GetCamera() : nullptr))
                return false;
    return true;
}

template <class Test>
std::optional<Vec2> Probe(const GameObject* object, Test reaches)
{
    // The object's own rectangle comes first. Its child graphics follow, because they may reach
    // out of it or lie where it is covered.
    std::vector<const GameObject*> areas{object};
    for (const Graphic* graphic : object->GetComponentsInChildren<Graphic>())
        if (graphic->Owner() != object && graphic->IsEnabled() && graphic->RaycastTarget())
            areas.push_back(graphic->Owner());

    for (const GameObject* area : areas)
    {
        const Rect rect = Canvas::ScreenRect(area).Intersection(Screen::Bounds());
        if (rect.size.x <= 0 || rect.size.y <= 0)
            continue;
        // Up to 49 points for each area. A rectangle at (100, 200) of size (200, 100) is tried at
        // (200, 250), then at (200, 230).
        for (const float x : Probes)
            for (const float y : Probes)
                if (const Vec2 point = rect.position + rect.size * Vec2(x, y); reaches(point))
                    return point;
    }
    return std::nullopt;
}

bool IsOnEnabledCanvas(const GameObject* object)
{
    for (; object; object = object->Parent())
        if (const auto* canvas = object->GetComponent<Canvas>(); canvas && !canvas->IsEnabled())
            return false;
    return true;
}
} // namespace

GameObject* HitTest::At(Vec2 screenPoint)
{
    const GameObject* exclusive = Input::ExclusiveRoot();
    // A graphic that is filtered out or outside the exclusive root does not block the ones after
    // it.
    for (const Graphic* graphic : Stage::GraphicsAt(screenPoint))
        if ((!exclusive || graphic->Owner()->IsChildOf(exclusive)) && PassesFilters(graphic->Owner(), screenPoint))
            return graphic->Owner();
    return nullptr;
}

GameObject* HitTest::PressTargetAt(Vec2 screenPoint)
{
    // Where nothing is hit, Nearest gives an empty set, whose owner is null.
    return Handlers<IPointerHandler>::Nearest(At(screenPoint)).Owner();
}

std::optional<Vec2> HitTest::FindTapPoint(const GameObject* object)
{
    if (!object || !object->ActiveInHierarchy())
        return std::nullopt;
    // A widget is tapped beside the widgets inside it. Anything else, such as a button's label, wherever it is on top.
    if (!Handlers<IPointerHandler>(object).IsEmpty())
        return Probe(object, [object](Vec2 point) { return PressTargetAt(point) == object; });

    const GameObject* widget = Handlers<IPointerHandler>::Nearest(object).Owner();
    return Probe(object,
                 [=](Vec2 point)
                 {
                     const GameObject* hit = At(point);
                     // A label inside a button also counts as reached where the hit is the
                     // button's own graphic, since the same widget gets the press.
                     return hit && (hit->IsChildOf(object) || (widget && PressTargetAt(point) == widget));
                 });
}

std::vector<GameObject*> HitTest::Tappable()
{
    std::vector<GameObject*> objects;
    for (IPointerHandler* handler : FindObjectsOfType<IPointerHandler>())
    {
        const auto* component = dynamic_cast<Component*>(handler);
        const auto* selectable = dynamic_cast<Selectable*>(handler);
        GameObject* object = component->Owner();
        // An object with several handler components comes up once for each, hence the search for
        // duplicates. FindTapPoint is last because it may run many hit tests.
        if (component->IsEnabled() && (!selectable || selectable->IsInteractable()) && IsOnEnabledCanvas(object) &&
            std::ranges::find(objects, object) == objects.end() && FindTapPoint(object))
            objects.push_back(object);
    }
    return objects;
}
} // namespace VELKO
