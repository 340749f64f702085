/*
 * Lists the children of a container, orders them by name and brings them to a wanted number. The
 * public templates pass a filter that tells whether a child carries the component. List applies
 * it, Sorted orders the result, and Resize uses both before it clones or destroys. Nothing is
 * stored between calls, so each call reads the children afresh.
 */
#include "screens/canvases/BaseScreenManager.h"

namespace VELKO::Screens
{

int BaseScreenManager::SortByName(const GameObject* a, const GameObject* b)
{
    // A string compare may give any negative or positive number, so the result is clamped to -1, 0
    // or 1. Names that differ only in case compare as 0.
    const int order = ToLower(a->Name()).compare(ToLower(b->Name()));
    return Clamp(order, -1, 1);
}

void BaseScreenManager::DestroyObject(GameObject* object, bool nullParent)
{
    if (nullParent)
        object->SetParent(nullptr, true);
    Destroy(object);
}

BaseScreenManager::Objects BaseScreenManager::List(const GameObject* target, bool hideInactive, Filter filter)
{
    Objects children = target->Children();
    std::erase_if(children,
                  [=](GameObject* child) { return (hideInactive && !child->ActiveSelf()) || !filter(child); });
    return children;
}

BaseScreenManager::Objects BaseScreenManager::Sorted(Objects objects)
{
    // The stable sort keeps children with equal names in the order in which the container lists
    // them.
    std::ranges::stable_sort(objects, [](const GameObject* a, const GameObject* b) { return SortByName(a, b) < 0; });
    return objects;
}

BaseScreenManager::Objects BaseScreenManager::Resize(GameObject* target, int count, Filter filter)
{
    Objects children = Sorted(List(target, false, filter));
    if (count <= 0 || children.empty())
        return {};

    const GameObject* first = children.front();
    // Starting one below the present number makes the total count + 1, the extra one being the
    // spare. With 3 children and a count of 5, it runs for 2, 3 and 4 and ends with 6.
    for (int number = Count(children) - 1; number < count; ++number)
    {
        GameObject* clone = first->Source() ? Instantiate(first->Source(), target) : GameObject::Create({}, target);
        // Zero padding lets the text order follow the number, so 010 comes after 009.
        clone->SetName(fmt::format("Cell ({:03})", number));
        clone->SetLocalPosition(first->LocalPosition());
        clone->SetLocalScale(first->LocalScale());
        clone->SetRotation(first->Rotation());
        children.push_back(clone);
    }

    children = Sorted(std::move(children));
    for (int i = 0; i < Count(children); ++i)
    {
        children[i]->SetActive(i < count);
        // Of the children past the count, only the last by name survives, inactive. With 8
        // children and a count of 5, indexes 5 and 6 are destroyed and 7 is kept.
        if (i >= count && i + 1 < Count(children))
            DestroyObject(children[i], true);
    }
    children.resize(count);
    return children;
}

} // namespace VELKO::Screens
