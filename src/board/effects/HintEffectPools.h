#pragma once

#include "engine/Engine.h"
#include "foundation/tasks/PoolManager.h"
#include "foundation/vocabulary/EInventoryItem.h"

namespace VELKO::Board
{
/// A pool of effects for each kind of hint that has one: <Effect item="WORD_RANDOM" template="Board/Effects/Plane"/>.
template <class T>
class HintEffectPools : public Component
{
public:
    /// Not yet switched on, under `root` or else the pools' own. Null for a kind without an effect.
    T* GetEffect(EInventoryItem kind, GameObject* root = nullptr)
    {
        const auto pool = _pools.find(kind);
        return pool != _pools.end() ? pool->second.GetObject(root ? root : _rootRectTransform.Get(), false) : nullptr;
    }

    void EnqueueEffect(EInventoryItem kind, T* effect)
    {
        _pools[kind].EnqueueCreatedObject(effect);
        effect->Owner()->SetParent(_rootRectTransform);
    }

    void Bind(Fields& fields) override
    {
        _rootRectTransform = Owner();
        fields.Optional("root", _rootRectTransform);
        fields.ForEach("Effect",
                       [this](Fields& entry)
                       {
                           EInventoryItem kind = EInventoryItem::NONE;
                           Prefab<T> effect;
                           entry.Required("item", kind);
                           entry.Required("template", effect);
                           _pools[kind] = PoolManager<T>(effect, _rootRectTransform);
                       });
    }

protected:
    Ref<GameObject> _rootRectTransform;

private:
    std::map<EInventoryItem, PoolManager<T>> _pools;
};
} // namespace VELKO::Board
