/*
 * Runs a shop page whose items are bought with coins. Initialize parses the remote table into
 * _model and deals its entries out to the child views; a click travels through the view's onClick
 * event to OnItemClick, which takes the coins and calls the subclass's Deliver. Buttons follow the
 * balance, as CheckAvailable runs when the page becomes visible, when the coins change and after a
 * purchase.
 */
#include "monetization/shop/UICoinsItemsContainer.h"

#include "app/player/PlayerDataManager.h"
#include "app/root/ApplicationController.h"
#include "foundation/ui/ButtonFeedback.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO::Shop
{
using App::ApplicationController;

void CoinsItemModel::Describe(JsonMembers& json)
{
    json("id", Id);
    json("price", Price);
    json("style", Style);
    json("profit_text", ProfitText);
    json("rewards", RewardCounts);
    // A purchase changes the balance by -Price, so a price of -50 would ask for 50 coins to be
    // added.
    if (Price < 0)
        throw std::runtime_error("the price is below zero");
}

std::optional<int> CoinsItemModel::CountOf(EInventoryItem kind) const
{
    const auto found = RewardCounts.find(kind);
    return found != RewardCounts.end() ? std::optional(found->second) : std::nullopt;
}

void UICoinsItem::Initialize(const std::string& id, const CoinsItemModel& item)
{
    _item = item;
    // The key of the table wins over an id written inside the entry.
    _item.Id = id;
    for (const auto& text : _coinsPriceTexts)
        text->SetNumber(item.Price);
    Owner()->SetActive(true);
}

void UICoinsItem::Bind(Fields& fields)
{
    fields.Required("button", _button);
    fields.Required("priceTexts", _coinsPriceTexts);
    fields.Required("titleText", _titleText);
}

void UICoinsItem::OnCreate()
{
    _button->onClick.Add(this, &UICoinsItem::OnButtonClick);
}

void UICoinsItem::OnButtonClick()
{
    ButtonFeedback::Light();
    onClick(this);
}

void UICoinsItemsContainer::Initialize(bool force)
{
    // The remote table is fetched only if a read is due, and a failed parse keeps the former
    // model, so the views can still be filled from it.
    if (CoinsItemsModel read; (!_model || force) && JsonExtensions::TryDeserializeObject(RemoteTable(), read))
        _model = std::move(read);
    if (!_model)
        return;
    auto view = _items.begin();
    for (const auto& [id, item] : _model->Items)
        if (view != _items.end())
            (*view++)->Initialize(id, item);
}

void UICoinsItemsContainer::SetActive(bool active)
{
    UIShopItemsContainer::SetActive(active);
    for (const auto& view : _items)
        if (view->Owner()->ActiveSelf())
            view->SetStateAnimator(active);
}

void UICoinsItemsContainer::Bind(Fields& fields)
{
    UIShopItemsContainer::Bind(fields);
    // Views are hidden until they get an item, so inactive children have to be searched too.
    const auto views = Owner()->GetComponentsInChildren<UICoinsItem>(true);
    _items.assign(views.begin(), views.end());
}

void UICoinsItemsContainer::Start()
{
    for (const auto& view : _items)
        view->onClick.Add(this, &UICoinsItemsContainer::OnItemClick);
    // A video on the same page may bring an item within reach.
    ApplicationController::PlayerDataManager()->onChangeCoins.Add(this, [this](int, bool) { CheckAvailable(); });
}

void UICoinsItemsContainer::OnSetPageActiveHandler(bool active)
{
    if (active)
        Initialize();
}

void UICoinsItemsContainer::OnSetPageVisibleHandler(bool visible)
{
    if (!visible)
        return;
    // Tries again if the table could not be read when the page became active.
    if (!_model)
        Initialize();
    CheckAvailable();
}

void UICoinsItemsContainer::CheckAvailable()
{
    for (const auto& view : _items)
        view->CheckAvailable(ApplicationController::PlayerDataManager()->CoinsCount());
}

void UICoinsItemsContainer::OnItemClick(UICoinsItem* view)
{
    const CoinsItemModel& item = view->Item();
    auto* player = ApplicationController::PlayerDataManager();
    // The balance is checked here too, whatever the button's state; a balance equal to the price
    // is enough.
    if (IsBusy() || player->CoinsCount() < item.Price)
        return;
    player->ChangeCoinsCount(-item.Price, true, false, ERewardsReason::APP_SHOP_ITEM);
    // The item is a reference into the view, so Deliver must not refill or destroy that view: the
    // tracking below still reads it.
    Deliver(*view);
    CheckAvailable();
    Services::AnalyticsController::TrackShopCoinsPurchase(item.Id, item.Price);
}
} // namespace VELKO::Shop
