/*
 * Draws a food item that suits the current animal and explains it when tapped. Show takes the
 * animal from the running rule and keeps it, and the sprite and the later message both depend on
 * that value, so Show has to come before a tap.
 */
#include "board/items/LetterCellFoodItem.h"

#include "app/localization/LocalizationManager.h"
#include "app/sprites/SpriteDataConfigs.h"
#include "board/hud/UIGameInfoMessageContainer.h"
#include "modes/rules/SpecialFoodGameModeController.h"

namespace VELKO::Board
{
using namespace App;

REGISTER_COMPONENT(LetterCellFoodItem);

void LetterCellFoodItem::Show(bool animated)
{
    BaseLetterCellItem::Show(animated);
    const auto rule = Modes::SpecialFoodGameModeController::Instance();
    // Without a running rule the animal is NONE, and the sprite is still looked up with it.
    _animal = rule ? rule->Animal() : ESpecialFoodAnimal::NONE;
    _image->SetSprite(SpriteDataConfigs::Instance()->GetSpecialZooFoodSprite(SpecialItemId(), _animal));
    _lightingImage->SetEnabled(true);
}

void LetterCellFoodItem::BeforeFly()
{
    // The light stays off after landing, as nothing but Show turns it on again.
    _lightingImage->SetEnabled(false);
}

void LetterCellFoodItem::OnButtonClick()
{
    constexpr float messageTime = 2;
    const auto animal = LocalizationManager::GetLocalization(fmt::format("AnimalName_{}", _animal));
    // The keys depend on how both enums are formatted, so a change to that text also changes which
    // translations are looked up.
    const auto item = LocalizationManager::GetLocalization(fmt::format("AnimalFood_{}_{}", SpecialItemId(), _animal));
    const auto text = LocalizationManager::GetLocalization(fmt::format("AnimalFood_Description_{}", SpecialItemId()));
    UIGameInfoMessageContainer::Instance()->Show(Replace(Replace(text, "{[ANIMAL]}", animal), "{[ITEM]}", item),
                                                 messageTime);
}

void LetterCellFoodItem::Bind(Fields& fields)
{
    BaseLetterCellItem::Bind(fields);
    fields.Required("image", _image);
    fields.Required("lightingImage", _lightingImage);
    fields.Required("itemButton", _itemButton);
}

void LetterCellFoodItem::OnCreate()
{
    _itemButton->onClick.Add(this, &LetterCellFoodItem::OnButtonClick);
}
} // namespace VELKO::Board
