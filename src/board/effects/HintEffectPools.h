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
        CheckPoolManagers();
        const auto pool = _inventoryEffectsPoolManagers.find(kind);
        return pool != _inventoryEffectsPoolManagers.end()
                   ? pool->second.GetObject(root ? root : _rootRectTransform.Get(), false)
                   : nullptr;
    }

    void EnqueueEffect(EInventoryItem kind, T* effect)
    {
        CheckPoolManagers();
        _inventoryEffectsPoolManagers[kind].EnqueueCreatedObject(effect);
        effect->Owner()->SetParent(_rootRectTransform);
    }

    /// The pools are made on first use, one for each kind that has an effect.
    void CheckPoolManagers()
    {
        if (!_inventoryEffectsPoolManagers.empty())
            return;
        for (const auto& [kind, effect] : _baseInventoryEffectItems)
            _inventoryEffectsPoolManagers[kind] = PoolManager<T>(effect, _rootRectTransform);
    }

    void Bind(Fields& fields) override
    {
        _rootRectTransform = Owner();
        fields.Optional("root", _rootRectTransform);
        fields.ForEach("Effect",
                       [this](Fields& entry)
                       {
                           EInventoryItem kind = EInventoryItem::NONE;
                           entry.Required("item", kind);
                           entry.Required("template", _baseInventoryEffectItems[kind]);
                       });
    }

protected:
    Ref<GameObject> _rootRectTransform;

private:
    std::map<EInventoryItem, Prefab<T>> _baseInventoryEffectItems;
    std::map<EInventoryItem, PoolManager<T>> _inventoryEffectsPoolManagers;
};
} // namespace VELKO::Board
