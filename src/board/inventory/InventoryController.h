#pragma once

#include "board/inventory/InventoryItemsModel.h"
#include "engine/Engine.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/singletons/AutoSingleton.h"

namespace VELKO::Board
{
/// Keeps how many items of each kind the player holds, and knows their prices and first levels. It lasts for the run.
class InventoryController : public AutoSingleton<InventoryController>
{
public:
    static bool IsHint(EInventoryItem kind);
    /// The coins that a rewarded video pays in place of this hint.
    static int GetCoinsPriceForAds(EInventoryItem kind);
    /// The stored table when `withPrefs` and there is a readable one, else the remote one, else an empty one.
    static InventoryItemsModel Load(bool withPrefs);
    static std::optional<InventoryItemsModel> ParseStringValue(std::string_view text);

    bool HasCount(EInventoryItem kind) const { return GetCount(kind) > 0; }
    int GetCount(EInventoryItem kind) const;
    int GetDefaultCount(EInventoryItem kind) const;
    int GetCoinsPrice(EInventoryItem kind) const;
    bool CanBuyByCoins(EInventoryItem kind) const { return GetCoinsPrice(kind) > 0; }
    bool CanShow(EInventoryItem kind, const Levels::LevelItem* level) const;
    const InventoryItemModel* GetInventoryItem(EInventoryItem kind, bool checkCurrent, bool checkDefault) const;

    void Increment(EInventoryItem kind, int value = 1, bool autoSave = true);
    void Decrement(EInventoryItem kind, int value = 1, bool autoSave = true);
    void Save() const;

    /// Grants the kind's default count, once per install. True when it did and the player now holds any.
    bool CheckInitInventoryItem(EInventoryItem kind, const Levels::LevelItem* level);
    void CheckInitInventoryItems(const Levels::LevelItem* level);

    /// With the held count, after every Increment and Decrement.
    Event<EInventoryItem, int> onChangeInventoryItemCount;

    void OnCreate() override;

private:
    void OnGameEventHandler(EGameAction action, const ActionData& data);
    void ReportChange(EInventoryItem kind, bool autoSave);

    InventoryItemsModel _inventory;
    InventoryItemsModel _defaultInventory;
};
} // namespace VELKO::Board
