#pragma once

#include "engine/Engine.h"
#include "story/cards/SelectorCard.h"
#include "story/clothes/ClothesModels.h"

namespace VELKO::Story
{
/// The card of one variant of clothes.
class UIClothesSelectorItem : public SelectorCard
{
public:
    void Initialize(const ClothesModel& variant, Action clickCallback);
    const ClothesModel& ClothesItem() const { return _clothesItem; }

private:
    void TrackClick() const override;

    ClothesModel _clothesItem;
};
} // namespace VELKO::Story
