/*
 * Puts good and bad food on the crossword when the level starts, counts what reaches the animal
 * and judges the level by it. The base class passes each uncovered item to CollectItem and calls
 * OnCheckCompleteLevel once its queue is empty; most of the judging happens there. OnWordsSolved
 * covers a board that is completed while nothing is being collected. The CanUseHint methods look
 * at the same cells and keep hints away from bad food.
 */
#include "modes/rules/SpecialFoodGameModeController.h"

#include "app/localization/LocalizationManager.h"
#include "app/sprites/SpriteDataConfigs.h"
#include "board/items/BaseLetterCellItem.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "levels/model/LevelItem.h"

namespace VELKO::Modes
{
using namespace App;
using namespace Board;
using Levels::ELevelType;

REGISTER_COMPONENT(SpecialFoodGameModeController);

namespace
{
constexpr float CountTime = 0.25f;

bool HoldsBadFood(const UIBaseWordsGrid& grid, UILetterCell* cell)
{
    const BaseLetterCellItem* item = grid.GetSpecialItem(cell);
    return !cell->IsOpened() && item && item->SpecialItemId() == ECellItemId::FOOD_BAD;
}

/// For each word without an item, the closed cells that it shares with no other word.
std::vector<CellList> FreeCellsByWord(const UIBaseWordsGrid& grid)
{
    std::vector<CellList> words;
    for (const auto& [word, cells] : grid.CurrentWords())
    {
        if (std::ranges::any_of(cells, &UILetterCell::IsSpecial))
            continue;
        CellList free;
        for (const auto& cell : cells)
            if (!cell->IsOpened() && !cell->IsSweet() && cell->UsedWords().size() == 1)
                free.push_back(cell);
        // Empty lists are dropped, so round 0 of the placing finds a cell in every word.
        if (!free.empty())
            words.push_back(std::move(free));
    }
    return words;
}
} // namespace

void SpecialFoodGameModeController::Bind(Fields& fields)
{
    BaseCellItemsGameModeController::Bind(fields);
    fields.Required("animalText", _animalText);
    fields.Required("animalImage", _animalImage);
    fields.Required("foodImage", _foodImage);
    fields.Required("itemsCountText", _itemsCountText);
    fields.Required("itemsCountProgress", _itemsCountProgress);
}

bool SpecialFoodGameModeController::CheckMode(const Levels::LevelItem& levelItem, ELevelType style) const
{
    return levelItem.TableStyle == ELevelType::SpecialFood && style == ELevelType::Cross;
}

void SpecialFoodGameModeController::ActivateMode(const Levels::LevelItem& levelItem)
{
    BaseCellItemsGameModeController::ActivateMode(levelItem);
    ParseLevelData(levelItem);
    _getItemsCount = 0;
    _getBadItemsCount = 0;
    // Good food is placed first. FreeCellsByWord skips a word that already has an item, so bad
    // food goes to the remaining words.
    ActivateSpecialCell(ECellItemId::FOOD, _params.Food);
    ActivateSpecialCell(ECellItemId::FOOD_BAD, _params.NoFood);
    UpdateItemCount(false);
}

void SpecialFoodGameModeController::ParseLevelData(const Levels::LevelItem& levelItem)
{
    _params = LevelParams(levelItem.Params);
    const auto sprites = SpriteDataConfigs::Instance();
    // The key is built from the enum value's name, so renaming the value changes which text is
    // looked up.
    _animalText->SetText(LocalizationManager::GetLocalization("AnimalName_" + EnumName(Animal())));
    _animalImage->SetSprite(sprites->GetSpecialZooAnimalSprite(Animal()));
    _foodImage->SetSprite(sprites->GetSpecialZooFoodSprite(ECellItemId::FOOD, Animal()));
}

int SpecialFoodGameModeController::ActivateSpecialCell(ECellItemId specialItemId, int needCount)
{
    std::vector<CellList> words = FreeCellsByWord(*Crossword());
    CollectionExtensions::Shuffle(words);
    for (CellList& cells : words)
        CollectionExtensions::Shuffle(cells);

    // Each round gives every word at most one more.
    CellList chosen;
    // Take words with 3, 1 and 2 free cells and a need of 5: round 0 takes three cells, the second
    // word drops out, and round 1 takes the other two. If the words run out first, fewer are
    // chosen.
    for (int round = 0; round < needCount && !words.empty(); ++round)
    {
        for (const CellList& cells : words)
            if (Count(chosen) < needCount)
                chosen.push_back(cells[round]);
        // Keeps cells[round] within range in the next round.
        std::erase_if(words, [round](const CellList& cells) { return !HasIndex(cells, round + 1); });
    }
    return PlaceItems(specialItemId, chosen);
}

Task SpecialFoodGameModeController::CollectItem(Ref<UILetterCell> cell, Ref<BaseLetterCellItem> item)
{
    // Read before the flight, because the item may be gone when it ends.
    const bool isBad = item->SpecialItemId() == ECellItemId::FOOD_BAD;
    co_await Fly(item, _itemTargetRectTransform);
    Release(cell);
    ++(isBad ? _getBadItemsCount : _getItemsCount);
    PlayAnimation(isBad ? "Refuse" : "Eat");
    UpdateItemCount(true);
}

void SpecialFoodGameModeController::UpdateItemCount(bool animated)
{
    const int itemsLeft = _params.Food - _getItemsCount;
    const float progress = Progress(_getItemsCount, _params.Food);
    const auto show = [this](float left)
    {
        // The number on screen is remembered, so a count cut off halfway goes on from there and
        // does not jump.
        _shownItemsLeft = static_cast<int>(std::lround(left));
        _itemsCountText->SetNumber(_shownItemsLeft);
    };

    _progressSequence.Kill();
    if (animated)
    {
        _progressSequence = Sequence(this)
                                .Append(Tweens::Value(_itemsCountProgress, progress, CountTime))
                                .Join(Tweens::Number(this, _shownItemsLeft, itemsLeft, CountTime, show));
        return;
    }
    _itemsCountProgress->SetValue(progress);
    show(itemsLeft);
}

void SpecialFoodGameModeController::OnCheckCompleteLevel()
{
    // RunSequence calls this again once the queue is empty.
    if (IsCollecting())
        return;
    UpdateItemCount(true);
    // Bad food outweighs the rest: with 5 of 5 good and 1 bad the level is lost. With too little
    // good food and no bad, play goes on until all is completed.
    if (_getBadItemsCount == 0 && _getItemsCount >= _params.Food)
    {
        Level()->DeactivateSpecialCells();
        Log::Info(
            "SpecialFoodGameModeController -> OnSpecialItemCellOpen -> _getItemsCount = {} _needGetItemsCount = {}",
            _getItemsCount, _params.Food);
        Win();
    }
    else if (_getBadItemsCount > 0 || Level()->IsAllCompleted())
    {
        Log::Info("SpecialFoodGameModeController -> OnSpecialItemCellOpen -> Lose");
        Lose();
    }
}

void SpecialFoodGameModeController::OnWordsSolved()
{
    // During a collection the last items may still reach the target, so the verdict is left to
    // OnCheckCompleteLevel.
    if (!Level()->IsAllCompleted() || IsCollecting() || _getItemsCount >= _params.Food)
        return;
    Log::Info("SpecialFoodGameModeController -> OnWordsSolved -> _needGetItemsCount = {} _getItemsCount = {}",
              _params.Food, _getItemsCount);
    Lose();
}

bool SpecialFoodGameModeController::CanUseHint(const std::u16string& word)
{
    const CellList& cells = Crossword()->GetLetterCells(word);
    // Without cells for the word there is no hint, and one closed cell with bad food blocks it for
    // the whole word.
    return !cells.empty() &&
           std::ranges::none_of(cells, [](UILetterCell* cell) { return HoldsBadFood(*Crossword(), cell); });
}

bool SpecialFoodGameModeController::CanUseHint(const std::u16string& word, int letterIndex)
{
    UILetterCell* cell = Crossword()->GetLetterCell(word, letterIndex);
    return cell && !cell->IsOpened() && !HoldsBadFood(*Crossword(), cell);
}

std::string SpecialFoodGameModeController::GetFailedDescriptionText() const
{
    // The name is taken from the panel's text, so ParseLevelData must have run for this level.
    return Replace(LocalizationManager::GetLocalization(ELocalizationItem::LevelFailed_SpecialFood_Description),
                   "{[ANIMAL]}", _animalText->GetText());
}
} // namespace VELKO::Modes
