/*
 * Sells packs of special lives for coins, on a page that is available only while some special mode
 * is active. The base class takes the payment, and Deliver then passes the rewards straight to
 * RewardsController. IsBusy keeps its default, so packs can be bought one after another.
 */
#include "monetization/shop/UICoinsSpecialLivesContainer.h"

#include "app/remote_config/RemoteConfigValues.h"
#include "modes/events/SpecialGameModeController.h"
#include "rewards/granting/RewardsController.h"

namespace VELKO::Shop
{
REGISTER_COMPONENT(UICoinsSpecialLivesItem);
REGISTER_COMPONENT(UICoinsSpecialLivesContainer);

void UICoinsSpecialLivesItem::Initialize(const std::string& id, const CoinsItemModel& item)
{
    UICoinsItem::Initialize(id, item);
    // A pack with 5 special lives reads "x5", and one that lists none reads "x0".
    _titleText->SetText(fmt::format("x{}", item.CountOf(EInventoryItem::SPECIAL_LIFE).value_or(0)));
    _profit.Set(item.ProfitText);
}

void UICoinsSpecialLivesItem::Bind(Fields& fields)
{
    UICoinsItem::Bind(fields);
    _profit.Bind(fields);
    fields.Required("animator", _animator);
}

bool UICoinsSpecialLivesContainer::IsAvailable() const
{
    return Modes::SpecialGameModeController::HasActiveAnySpecialMode();
}

std::string UICoinsSpecialLivesContainer::RemoteTable() const
{
    return App::RemoteConfigValues::shop_lives_items();
}

void UICoinsSpecialLivesContainer::Deliver(UICoinsItem& view)
{
    Rewards::RewardsController::AddRewards(view.Item().RewardCounts, true, ERewardsReason::APP_SHOP_ITEM);
}
} // namespace VELKO::Shop
