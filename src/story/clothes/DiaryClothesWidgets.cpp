/*
 * Draws the small parts of the wardrobe page: a garment picture, a single present and the strip of
 * presents. The strip turns its list of flags into one state per present, and each present then
 * enables the image bound to that state. None of them reads the collection; the caller passes in
 * what to show.
 */
#include "story/clothes/DiaryClothesWidgets.h"

#include "app/sprites/SpriteDataConfigs.h"
#include "foundation/helpers/CollectionExtensions.h"

namespace VELKO::Story
{
REGISTER_COMPONENT(DiaryClothesItemUI);
REGISTER_COMPONENT(DiaryClothesDayItemUI);
REGISTER_COMPONENT(DiaryClothesDaysUI);

void DiaryClothesItemUI::Bind(Fields& fields)
{
    fields.Required("image", _image);
    fields.Required("aspectFitter", _aspectRatioFitter);
}

void DiaryClothesItemUI::SetItem(EClothesType type, std::string_view id)
{
    const Sprite sprite = App::SpriteDataConfigs::Instance()->GetClothesSprite(type, id);
    _image->SetSprite(sprite);
    // The ratio is width over height, 2 for a sprite of 200 by 100. Without a sprite or a height
    // the former ratio stays, which avoids a division by zero.
    if (sprite && sprite.Size().y > 0)
        _aspectRatioFitter->SetAspectRatio(sprite.Size().x / sprite.Size().y);
    _image->SetNativeSize();
}

void DiaryClothesDayItemUI::Bind(Fields& fields)
{
    fields.Required("numberText", _numberText);
    fields.ForEach("State",
                   [this](Fields& record)
                   {
                       EDayState state{};
                       record.Required("state", state);
                       record.Required("image", _states[state]);
                   });
}

void DiaryClothesDayItemUI::SetState(int id, EDayState state)
{
    _numberText->SetNumber(id);
    _state = state;
    // The other images are switched off in the same pass. A state without a bound image leaves
    // just the number.
    for (const auto& [shownState, image] : _states)
        image->SetEnabled(shownState == state);
}

void DiaryClothesDaysUI::Bind(Fields& fields)
{
    fields.Required("mainGroup", _mainGroup);
    fields.Required("days", _days);
}

// A taken present is Open wherever it stands; an untaken one is Left before currentDay and Closed
// from there on. Flags 1, 0, 0 with currentDay 2 give Open, Left, Closed; with currentDay 0 none
// is Left.
void DiaryClothesDaysUI::Initialize(const std::vector<bool>& days, int currentDay)
{
    // The strip has a day for every present; a longer list is shown as far as the strip goes.
    for (int i = 0; i < std::min(Count(days), Count(_days)); ++i)
        _days[i]->SetState(i + 1, days[i] ? EDayState::Open : i < currentDay ? EDayState::Left : EDayState::Closed);
    _mainGroup->SetAlpha(1);
}
} // namespace VELKO::Story
