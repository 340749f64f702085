#pragma once

#include "engine/Engine.h"

namespace VELKO::Story
{
/// Idle objects that all pages of a kind share. A queue outlives the scenes, and its objects do not.
template <class T>
class IdleQueue
{
public:
    /// The oldest idle object, else a new one, active under `parent`; null without a template.
    T* Take(const Prefab<T>& prefab, GameObject* parent)
    {
        std::erase_if(_items, [](const Ref<T>& item) { return !item || item->Owner()->IsBeingDestroyed(); });
        if (_items.empty())
            return prefab.Instantiate(parent);
        T* item = _items.front();
        _items.pop_front();
        item->Owner()->SetParent(parent);
        item->Owner()->SetActive(true);
        return item;
    }

    void Return(T* item)
    {
        if (!item)
            return;
        item->Owner()->SetActive(false);
        _items.push_back(item);
    }

private:
    std::deque<Ref<T>> _items;
};
} // namespace VELKO::Story
