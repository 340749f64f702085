#pragma once

#include "modes/rules/BaseCellItemsGameModeController.h"
#include "modes/rules/MovesCounter.h"

namespace VELKO::Modes
{
/// Bringing bumblebees home within a number of moves. An uncovered bumblebee opens two letters on its way to the hive.
/// Further fields: itemsCountText and those of MovesCounter.
class SpecialItemsGameModeController : public BaseCellItemsGameModeController<SpecialItemsGameModeController>
{
public:
    using LevelParams = SpecialItemsLevelParams;

    void Bind(Fields& fields) override;

private:
    bool CheckMode(const Levels::LevelItem& levelItem, Levels::ELevelType style) const override;
    void ActivateMode(const Levels::LevelItem& levelItem) override;
    void OnCheckCompleteLevel() override;
    void OnWordSolved(const std::u16string& word, EInventoryItem hintInventoryItem) override;
    void OnWordsSolved() override;
    void OnItemUncovered() override { --_currentSpecialItemsCount; }
    Task CollectItem(Ref<Board::UILetterCell> cell, Ref<Board::BaseLetterCellItem> item) override;

    /// The head start: some first and last letters, at most two through any word.
    void OpenStartCells();
    /// Puts bumblebees on inner letters; returns how many found a place.
    int ActivateSpecialCell(int needCount);
    void GenerateNewItems();
    Task OpenLetter(std::u16string word, int letterIndex);
    void UpdateItemCount();
    bool IsTargetReached() const { return _getSpecialItemsCount >= _params.Items; }

    Ref<Text> _itemsCountText;
    MovesCounter _moves;
    LevelParams _params;
    /// Bumblebees in the hive, and on the board.
    int _getSpecialItemsCount = 0;
    int _currentSpecialItemsCount = 0;
    RandomGenerator _random;
};
} // namespace VELKO::Modes
