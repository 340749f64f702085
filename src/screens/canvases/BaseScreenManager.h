#pragma once

#include "engine/Engine.h"
#include "foundation/helpers/CollectionExtensions.h"

namespace VELKO::Screens
{

/// Lists, sorts and clones the children of a container. T is GameObject, or a component that a child must carry.
class BaseScreenManager
{
public:
    template <class T = GameObject>
    static std::vector<T*> GetChildrens(const GameObject* target, bool hideInactive)
    {
        return PartsOf<T>(List(target, hideInactive, Carries<T>));
    }

    template <class T = GameObject>
    static std::vector<T*> GetSortedChildrens(const GameObject* target, bool hideInactive)
    {
        return PartsOf<T>(Sorted(List(target, hideInactive, Carries<T>)));
    }

    /// Leaves exactly that many children active and one spare, cloning the first as needed, and gives the active ones
    /// by name. Without a child to clone or a positive count it changes nothing and gives none.
    template <class T = GameObject>
    static std::vector<T*> CloneChildrens(GameObject* target, int requiredChildrensCount)
    {
        return PartsOf<T>(Resize(target, requiredChildrensCount, Carries<T>));
    }

    static int SortByName(const GameObject* a, const GameObject* b);
    static void DestroyObject(GameObject* object, bool nullParent);

private:
    using Objects = std::vector<GameObject*>;
    using Filter = bool (*)(GameObject*);

    template <class T>
    static bool Carries(GameObject* object)
    {
        return PartOf<T>(object) != nullptr;
    }

    template <class T>
    static std::vector<T*> PartsOf(const Objects& objects)
    {
        std::vector<T*> parts;
        for (GameObject* object : objects)
            parts.push_back(PartOf<T>(object));
        return parts;
    }

    static Objects List(const GameObject* target, bool hideInactive, Filter filter);
    static Objects Sorted(Objects objects);
    static Objects Resize(GameObject* target, int count, Filter filter);
};

} // namespace VELKO::Screens
