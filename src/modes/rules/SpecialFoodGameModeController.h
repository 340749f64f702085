#pragma once

#include "modes/rules/BaseCellItemsGameModeController.h"

namespace VELKO::Modes
{
/// Feeding an animal: uncover enough good food and none of the bad.
/// Further fields: animalText, animalImage, foodImage, itemsCountText, itemsCountProgress.
class SpecialFoodGameModeController : public BaseCellItemsGameModeController<SpecialFoodGameModeController>
{
public:
    using LevelParams = SpecialFoodLevelParams;

    ESpecialFoodAnimal Animal() const { return _params.Animal; }
    std::string GetFailedDescriptionText() const;
    /// Hints never uncover bad food.
    bool CanUseHint(const std::u16string& word) override;
    bool CanUseHint(const std::u16string& word, int letterIndex) override;

    void Bind(Fields& fields) override;

private:
    bool CheckMode(const Levels::LevelItem& levelItem, Levels::ELevelType style) const override;
    void ActivateMode(const Levels::LevelItem& levelItem) override;
    void OnCheckCompleteLevel() override;
    void OnWordsSolved() override;
    Task CollectItem(Ref<Board::UILetterCell> cell, Ref<Board::BaseLetterCellItem> item) override;

    void ParseLevelData(const Levels::LevelItem& levelItem);
    /// Spreads food over the words that have none yet, never on a crossing.
    int ActivateSpecialCell(ECellItemId specialItemId, int needCount);
    void UpdateItemCount(bool animated);

    Ref<Text> _animalText;
    Ref<Image> _animalImage;
    Ref<Image> _foodImage;
    Ref<Text> _itemsCountText;
    Ref<Slider> _itemsCountProgress;

    LevelParams _params;
    int _getItemsCount = 0;
    int _getBadItemsCount = 0;
    int _shownItemsLeft = 0;
    Sequence _progressSequence;
};
} // namespace VELKO::Modes
