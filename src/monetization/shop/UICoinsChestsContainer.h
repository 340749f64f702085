#pragma once

#include "monetization/shop/UICoinsItemsContainer.h"

namespace VELKO::Rewards
{
class ChestController;
}

namespace VELKO::Shop
{
class UICoinsChestItem : public UICoinsItem
{
public:
    const std::shared_ptr<Rewards::RewardModel>& Reward() const { return _rewardItem; }
    void Initialize(const std::string& id, const CoinsItemModel& chest) override;
    void SetStateAnimator(bool state) override;
    void OpenChest(Action onOpen, Action onFinish);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    /// The parameters of the line that explains the chest; empty for a style that has none.
    OrderedMap<std::string, std::string> GetInfoData(EChestStyle style) const;
    void OnInfoButtonClick();

    Ref<Button> _infoButton;
    Ref<Rewards::ChestController> _chestController;
    std::shared_ptr<Rewards::RewardModel> _rewardItem;
};

/// Sells the chests of the remote value `shop_chests_items`.
class UICoinsChestsContainer : public UICoinsItemsContainer
{
protected:
    std::string RemoteTable() const override;
    bool IsBusy() const override { return _opening; }
    void Deliver(UICoinsItem& view) override;
    void OnSetPageVisibleHandler(bool visible) override;

private:
    static void CheckTutorial(const Rewards::RewardMap& rewards);

    bool _opening = false;
};
} // namespace VELKO::Shop
