/*
 * Fills a card of the clothes selector with one variant and its sprite, then hands the click
 * callback to the SelectorCard base. TrackClick reports the same button for every card, not which
 * variant it shows.
 */
#include "story/clothes/UIClothesSelectorItem.h"

#include "app/sprites/SpriteDataConfigs.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO::Story
{
REGISTER_COMPONENT(UIClothesSelectorItem);

void UIClothesSelectorItem::Initialize(const ClothesModel& variant, Action clickCallback)
{
    _clothesItem = variant;
    _icon->SetSprite(App::SpriteDataConfigs::Instance()->GetClothesSprite(variant.ClothesType(), variant.id));
    SelectorCard::Initialize(std::move(clickCallback));
}

void UIClothesSelectorItem::TrackClick() const
{
    Services::AnalyticsController::TrackButtonClick(EScreenId::ClothesSelector, EButtonId::ClothesCard);
}
} // namespace VELKO::Story
