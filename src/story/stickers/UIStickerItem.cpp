/*
 * Shows a card with neither face until it is opened, then exactly one of the two: the sticker's
 * sprite or the coins object.
 */
#include "story/stickers/UIStickerItem.h"

#include "app/sprites/SpriteDataConfigs.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO::Story
{
REGISTER_COMPONENT(UIStickerItem);

void UIStickerItem::Bind(Fields& fields)
{
    SelectorCard::Bind(fields);
    fields.Required("coins", _coins);
}

void UIStickerItem::OnEnable()
{
    // Both faces go off on each enable, so a card used in an earlier round does not show its old
    // one.
    _icon->SetEnabled(false);
    _coins->SetActive(false);
    SelectorCard::OnEnable();
}

void UIStickerItem::InitializeOnOpenCard(EStickersType type)
{
    _stickerType = type;
    const bool isCoins = type == EStickersType::coins;
    // Coins have their own object, so no sprite is looked up for them.
    if (!isCoins)
        _icon->SetSprite(App::SpriteDataConfigs::Instance()->GetStickerSprite(type));
    _icon->SetEnabled(!isCoins);
    _coins->SetActive(isCoins);
}

void UIStickerItem::TrackClick() const
{
    Services::AnalyticsController::TrackButtonClick(EScreenId::StickersSelector, EButtonId::StickerCard);
}
} // namespace VELKO::Story
