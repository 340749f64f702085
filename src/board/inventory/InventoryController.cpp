/*
 * Keeps two item tables: the held one, loaded from the preferences with the remote table as
 * fallback, and the default one, loaded from remote configuration, which supplies prices and
 * starting counts. Increment and Decrement change the held table, save it when asked and then
 * raise the change event. The object marks itself to outlive scene changes and destroys its owner
 * on the ClearData action.
 */
#include "board/inventory/InventoryController.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "foundation/json/JsonExtensions.h"

namespace VELKO::Board
{
using namespace App;

bool InventoryController::IsHint(EInventoryItem kind)
{
    using enum EInventoryItem;
    // The range test relies on the order of the enum: a kind inserted between LETTER_NEXT and
    // LETTERS_OF_WORDS becomes a hint, while word kinds must be named here.
    return (kind >= LETTER_NEXT && kind <= LETTERS_OF_WORDS) || kind == WORD_NEXT || kind == WORD_RANDOM ||
           kind == WORD_SELECT;
}

int InventoryController::GetCoinsPriceForAds(EInventoryItem kind)
{
    if (kind == EInventoryItem::LETTER_NEXT_SPECIAL)
        return RemoteConfigValues::coins_for_special_hint_ads();
    return kind == EInventoryItem::LETTER_NEXT ? RemoteConfigValues::coins_for_hint_ads() : 0;
}

InventoryItemsModel InventoryController::Load(bool withPrefs)
{
    if (withPrefs)
        if (auto stored = ParseStringValue(
                PlayerPrefsManager::GetString(EPlayerPrefsKey::inventory_items, "", EPrefsScope::Global)))
            return *stored;
    return ParseStringValue(RemoteConfigValues::inventory_items()).value_or(InventoryItemsModel());
}

std::optional<InventoryItemsModel> InventoryController::ParseStringValue(std::string_view text)
{
    InventoryItemsModel table;
    return JsonExtensions::TryDeserializeObject(text, table) ? std::optional(table) : std::nullopt;
}

int InventoryController::GetCount(EInventoryItem kind) const
{
    const auto* held = _inventory.Find(kind);
    return held ? held->Count() : 0;
}

int InventoryController::GetDefaultCount(EInventoryItem kind) const
{
    const auto* entry = _defaultInventory.Find(kind);
    return entry ? entry->DefaultCount() : 0;
}

int InventoryController::GetCoinsPrice(EInventoryItem kind) const
{
    const auto* entry = _defaultInventory.Find(kind);
    // Zero stands both for an unknown kind and for one that coins cannot buy, and CanBuyByCoins
    // relies on that.
    return entry && entry->CanBuyByCoins() ? entry->CoinsPrice() : 0;
}

bool InventoryController::CanShow(EInventoryItem kind, const Levels::LevelItem* level) const
{
    const auto* entry = _defaultInventory.Find(kind);
    const auto* held = _inventory.Find(kind);
    // The default entry is required, while a held entry can only veto: a kind not held yet follows
    // the default rule alone.
    return entry && entry->CanShow(level) && (!held || held->CanShow(level));
}

const InventoryItemModel* InventoryController::GetInventoryItem(EInventoryItem kind, bool checkCurrent,
                                                                bool checkDefault) const
{
    const auto* held = checkCurrent ? _inventory.Find(kind) : nullptr;
    // The held entry wins when both tables are asked; the result is null if no requested table has
    // the kind.
    return held || !checkDefault ? held : _defaultInventory.Find(kind);
}

void InventoryController::Increment(EInventoryItem kind, int value, bool autoSave)
{
    // Indexing creates the entry for a kind that is not in the table yet.
    _inventory.Items[kind].Increment(value);
    ReportChange(kind, autoSave);
}

void InventoryController::Decrement(EInventoryItem kind, int value, bool autoSave)
{
    // The test keeps indexing from adding an entry for a kind not in the table. The change is
    // reported even then.
    if (_inventory.Items.contains(kind))
        _inventory.Items[kind].Decrement(value);
    ReportChange(kind, autoSave);
}

void InventoryController::ReportChange(EInventoryItem kind, bool autoSave)
{
    // Saving comes before the event, so listeners run with the stored table up to date. With
    // autoSave false, the change stays in memory until a later Save.
    if (autoSave)
        Save();
    onChangeInventoryItemCount(kind, GetCount(kind));
}

void InventoryController::Save() const
{
    PlayerPrefsManager::SetString(EPlayerPrefsKey::inventory_items, JsonExtensions::SafeSerializeObject(_inventory),
                                  EPrefsScope::Global);
}

bool InventoryController::CheckInitInventoryItem(EInventoryItem kind, const Levels::LevelItem* level)
{
    constexpr auto granted = EPlayerPrefsKey::set_default_inventory_item;
    // The flag is kept under the kind's enum name, so renaming a kind would make its grant
    // available again.
    if (!CanShow(kind, level) || PlayerPrefsManager::GetBool(granted, EnumName(kind), false, EPrefsScope::Global))
        return false;
    // The flag is set before the grant, so a listener that calls back in here during Increment
    // cannot grant twice. A default count of 0 uses up the grant too.
    PlayerPrefsManager::SetBool(granted, EnumName(kind), true, EPrefsScope::Global);
    Increment(kind, GetDefaultCount(kind), true);
    return HasCount(kind);
}

void InventoryController::CheckInitInventoryItems(const Levels::LevelItem* level)
{
    for (const auto& entry : _defaultInventory.Items)
        CheckInitInventoryItem(entry.first, level);
}

void InventoryController::OnCreate()
{
    AutoSingleton::OnCreate();
    // An object that is not the singleton's instance stops here, before it subscribes or loads.
    if (!IsInstance())
        return;
    SetDontDestroy();
    GameEventsManager::onHappenedGlobalAction.Add(this, &InventoryController::OnGameEventHandler);
    _inventory = Load(true);
    _defaultInventory = Load(false);
}

void InventoryController::OnGameEventHandler(EGameAction action, const ActionData&)
{
    // The tables live in this object, so a new instance has to load them afresh in its OnCreate.
    if (action == EGameAction::ClearData)
        Destroy(Owner());
}
} // namespace VELKO::Board
