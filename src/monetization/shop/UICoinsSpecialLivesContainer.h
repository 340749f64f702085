#pragma once

#include "monetization/shop/ShopButtonUI.h"
#include "monetization/shop/UICoinsItemsContainer.h"

namespace VELKO::Shop
{
class UICoinsSpecialLivesItem : public UICoinsItem
{
public:
    void Initialize(const std::string& id, const CoinsItemModel& item) override;
    void SetStateAnimator(bool state) override { _animator->SetEnabled(state); }

    void Bind(Fields& fields) override;

private:
    ProfitBadge _profit;
    Ref<Animator> _animator;
};

/// Sells the lives of the remote value `shop_lives_items` while an event is running.
class UICoinsSpecialLivesContainer : public UICoinsItemsContainer
{
protected:
    bool IsAvailable() const override;
    std::string RemoteTable() const override;
    void Deliver(UICoinsItem& view) override;
};
} // namespace VELKO::Shop
