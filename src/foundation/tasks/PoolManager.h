#pragma once

#include "engine/Engine.h"

namespace VELKO
{
/// Keeps objects that carry a component T for reuse. The objects belong to their scene, not to the pool.
template <class T>
class PoolManager
{
public:
    PoolManager() = default;
    PoolManager(Prefab<T> baseItem, GameObject* parentRoot) : _baseItem(baseItem), _parentRoot(parentRoot) {}

    /// The live list, in the order of handing out: copy it before returning objects while you walk it.
    const std::vector<Ref<T>>& UsedItems() const { return _usedObjects; }

    /// Afterwards at least `count` objects are idle, as far as there is a template to make them from.
    void CreateObjects(int count)
    {
        std::vector<T*> taken;
        while (std::ssize(taken) < count)
        {
            T* item = GetObject(false);
            if (!item)
                break;
            taken.push_back(item);
        }
        for (T* item : taken)
            EnqueueCreatedObject(item, true);
    }

    T* GetObject(bool enable = true) { return GetObject(_parentRoot, enable); }
    T* GetObject(GameObject* parentRoot, bool enable) { return GetObject(_baseItem, parentRoot, enable); }

    /// `baseItem` matters only when a new object must be made. Null without an idle object or a template.
    T* GetObject(Prefab<T> baseItem, GameObject* parentRoot, bool enable)
    {
        T* item = TakeIdle(parentRoot);
        item = item ? item : baseItem.Instantiate(parentRoot);
        if (!item)
            return nullptr;
        _usedObjects.push_back(item);
        if (enable)
            item->Owner()->SetActive(true);
        return item;
    }

    void ClearUsedObjects(bool disableObjects = true)
    {
        for (T* item : std::exchange(_usedObjects, {}))
            EnqueueCreatedObject(item, disableObjects);
    }

    /// Returning an idle object again is ignored.
    void EnqueueCreatedObject(T* item, bool disable = true)
    {
        if (!item)
            return;
        if (disable)
            item->Owner()->SetActive(false);
        std::erase(_usedObjects, item);
        if (std::find(_createdObjects.begin(), _createdObjects.end(), item) == _createdObjects.end())
            _createdObjects.push_back(item);
    }

    void DisableCreatedObjects()
    {
        for (T* item : std::deque(_createdObjects))
            if (item)
                item->Owner()->SetActive(false);
    }

private:
    T* TakeIdle(GameObject* parentRoot)
    {
        if (_createdObjects.empty())
            return nullptr;
        T* item = _createdObjects.front();
        _createdObjects.pop_front();
        if (item)
        {
            GameObject* object = item->Owner();
            object->SetParent(parentRoot);
            object->SetLocalPosition(Vec2(0));
            object->SetLocalScale(1);
            object->SetRotation(0);
            object->SetTilt(Vec2(0));
        }
        return item;
    }

    Prefab<T> _baseItem;
    Ref<GameObject> _parentRoot;
    std::vector<Ref<T>> _usedObjects;
    std::deque<Ref<T>> _createdObjects;
};
} // namespace VELKO
