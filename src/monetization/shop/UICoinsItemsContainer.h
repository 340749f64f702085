#pragma once

#include "foundation/json/JsonExtensions.h"
#include "foundation/vocabulary/EChestStyle.h"
#include "monetization/shop/UIShopItemsContainer.h"
#include "rewards/granting/RewardModel.h"

namespace VELKO::Shop
{
/// A chest or a pack of lives, as the remote tables describe them.
struct CoinsItemModel
{
    void Describe(JsonMembers& json);
    std::optional<int> CountOf(EInventoryItem kind) const;

    std::string Id;
    int Price = 0;
    /// Of a chest.
    EChestStyle Style = EChestStyle::GOLD;
    /// Of a pack of lives.
    std::string ProfitText;
    Rewards::RewardMap RewardCounts;
};

struct CoinsItemsModel
{
    void Describe(JsonMembers& json) { json("items", Items); }

    OrderedMap<std::string, CoinsItemModel> Items;
};

/// The view of something that is sold for coins. It stays hidden until it has an item.
class UICoinsItem : public Component
{
public:
    const CoinsItemModel& Item() const { return _item; }
    virtual void Initialize(const std::string& id, const CoinsItemModel& item);
    void CheckAvailable(int coins) { _button->SetInteractable(coins >= _item.Price); }
    virtual void SetStateAnimator(bool state) = 0;

    Event<UICoinsItem*> onClick;

    void Bind(Fields& fields) override;
    void OnCreate() override;

protected:
    Ref<Text> _titleText;

private:
    void OnButtonClick();

    Ref<Button> _button;
    std::vector<Ref<Text>> _coinsPriceTexts;
    CoinsItemModel _item;
};

/// A page that sells the items of a remote table for coins, in the UICoinsItem views below it.
class UICoinsItemsContainer : public UIShopItemsContainer
{
public:
    /// The table is read once, unless `force` is set. Items beyond the number of views are left out.
    void Initialize(bool force = false);
    void SetActive(bool active) override;

    void Bind(Fields& fields) override;
    void Start() override;

protected:
    virtual std::string RemoteTable() const = 0;
    virtual bool IsBusy() const { return false; }
    /// Hands over what has just been paid for.
    virtual void Deliver(UICoinsItem& view) = 0;

    void OnSetPageActiveHandler(bool active) override;
    void OnSetPageVisibleHandler(bool visible) override;

private:
    void CheckAvailable();
    void OnItemClick(UICoinsItem* view);

    std::vector<Ref<UICoinsItem>> _items;
    std::optional<CoinsItemsModel> _model;
};
} // namespace VELKO::Shop
