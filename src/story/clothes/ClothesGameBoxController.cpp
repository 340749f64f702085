/*
 * Ties a present box to one letter of a level and keeps a saved record of it.
 * CheckCurrentLetterCell keeps or chooses the letter, and CheckActivateLetterCell puts the box on
 * the grid when the main present is due. The box is then either opened, which leads to the
 * selector and at last to OnPick, or skipped as the level nears its end. A box that was opened
 * without a pick stays owed, and OfferOwedPick shows the selector again.
 */
#include "story/clothes/ClothesGameBoxController.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "board/grid/UIBaseWordsGrid.h"
#include "board/items/LetterCellPresentItem.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "foundation/json/JsonExtensions.h"
#include "levels/model/LocationItem.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "story/clothes/ClothesController.h"
#include "story/clothes/UIClothesSelectorScreen.h"

#include <numeric>

namespace VELKO::Story
{
using namespace App;
using Words::SelectorLettersController;

namespace
{
constexpr auto RecordKey = EPlayerPrefsKey::clothes_letter_cell;
constexpr int WordsLeftToBlink = 2;

bool HasPresentsLeft()
{
    const auto clothes = ClothesController::Instance();
    return clothes->IsEnable() && clothes->HasClothesForSelector();
}

std::vector<int> RandomOrder(int count)
{
    // Each position gets one key before the sort, so comparisons stay consistent while it runs.
    // Keys {0.7, 0.1, 0.4} give the order {1, 2, 0}.
    std::vector<float> keys(count);
    std::ranges::generate(keys, Random::Value);
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&keys](int position) { return keys[position]; });
    return order;
}

bool IsOpen(const Words::WordsStatus& wordsStatus, const std::u16string& word, int position)
{
    // A letter is open when the status shows that same letter in its place. A word without an
    // entry, or with a status too short, counts as closed there.
    const auto status = wordsStatus.find(word);
    return status != wordsStatus.end() && HasIndex(status->second, position) &&
           status->second[position] == word[position];
}
} // namespace

void ClothesGameBoxController::OnCreate()
{
    AutoSingleton::OnCreate();
    if (!IsInstance())
        return;
    SetDontDestroy();
    GameEventsManager::onHappenedGlobalAction.Add(this,
                                                  [this](EGameAction action, const ActionData&)
                                                  {
                                                      if (action != EGameAction::ClearData)
                                                          return;
                                                      // Both go together: with the flag cleared, the next
                                                      // LetterCell reads the preference again instead of
                                                      // trusting the empty cache.
                                                      _letterCell.reset();
                                                      _isLetterCellRead = false;
                                                  });
}

const std::optional<ClothesLetterCellModel>& ClothesGameBoxController::LetterCell()
{
    // The flag is set by the first call whatever the read yields, so a player without a record
    // does not cause a read on each call.
    if (!std::exchange(_isLetterCellRead, true))
        JsonExtensions::TryDeserializeObject(PlayerPrefsManager::GetString(RecordKey, "", EPrefsScope::Global),
                                             _letterCell);
    return _letterCell;
}

void ClothesGameBoxController::SetWeeklyPhraseLetterCell(ClothesLetterCellModel record)
{
    _letterCell = std::move(record);
    _isLetterCellRead = true;
    SaveWeeklyPhraseLetterCell();
}

void ClothesGameBoxController::SaveWeeklyPhraseLetterCell() const
{
    if (_letterCell)
        PlayerPrefsManager::SetString(RecordKey, JsonExtensions::SafeSerializeObject(*_letterCell),
                                      EPrefsScope::Global);
}

void ClothesGameBoxController::ClearWeeklyPhraseLetterCell()
{
    PlayerPrefsManager::DeleteKey(RecordKey, EPrefsScope::Global);
    _letterCell.reset();
    _isLetterCellRead = true;
}

bool ClothesGameBoxController::CheckCurrentLetterCell(const Levels::LevelItem* level, ELanguage language,
                                                      const Words::WordList& words,
                                                      const Words::WordsStatus& wordsStatus)
{
    if (!HasPresentsLeft())
        return false;
    if (LetterCell())
    {
        // The same level and language keep their letter, so a restart does not move the box. This
        // holds for an opened or skipped record too, which CheckActivateLetterCell then turns
        // down.
        if (_letterCell->InLevel(level, language))
            return true;
        // Kept until the pick, which the next level start offers.
        if (IsPickOwed())
            return false;
        // What gets here belongs to another level or language and was never opened, was skipped or
        // has been collected.
        ClearWeeklyPhraseLetterCell();
    }
    // Words and positions are both tried in random order, and the first closed letter wins. The
    // result is false only when no closed letter is left.
    for (const int wordIndex : RandomOrder(Count(words)))
    {
        const std::u16string& word = words[wordIndex];
        for (const int position : RandomOrder(Count(word)))
        {
            if (IsOpen(wordsStatus, word, position))
                continue;
            SetWeeklyPhraseLetterCell({level->LevelIndexString(), language, word, position});
            return true;
        }
    }
    return false;
}

bool ClothesGameBoxController::CheckActivateLetterCell(const Levels::LevelItem* level)
{
    if (!HasPresentsLeft() || !level || !LetterCell() || _letterCell->skipped || _letterCell->open)
        return false;
    // With a LevelsCount of 100 an index of 99 passes and 100 does not.
    if (level->IsCompleted() || level->LevelIndex >= level->LevelLocation()->LevelsCount())
        return false;
    if (!ClothesController::Instance()->CanTakeMainPresent())
        return false;

    // The checks above leave the grid untouched when they refuse. The listener added here removes
    // itself once it has marked the box as skipped.
    const auto controller = SelectorLettersController::Instance();
    controller->onCheckToCompleteLevel.Add(this, &ClothesGameBoxController::OnCheckToCompleteLevel);
    controller->CurrentWordsGrid()->ActivateSpecialCell(
        ECellItemId::PRESENT_BOX, _letterCell->word, _letterCell->letterId,
        Guarded(this, [this](Board::UILetterCell* cell, Action done) { OnOpenLetterCell(cell, std::move(done)); }));
    return true;
}

void ClothesGameBoxController::OnOpenLetterCell(Board::UILetterCell* cell, Action callback)
{
    if (LetterCell())
    {
        // Saved before the selector shows, so the pick is still owed if the game ends before the
        // player chooses.
        _letterCell->open = true;
        SaveWeeklyPhraseLetterCell();
    }
    ClothesController::Instance()->OnPresentBox(cell, std::move(callback));
}

bool ClothesGameBoxController::IsPickOwed()
{
    // Open alone means owed; collect or skipped settles the record.
    return LetterCell() && _letterCell->open && !_letterCell->collect && !_letterCell->skipped;
}

bool ClothesGameBoxController::OfferOwedPick()
{
    if (!HasPresentsLeft() || !IsPickOwed())
        return false;
    Log::Info("ClothesGameBoxController -> OfferOwedPick -> level = '{}'", _letterCell->levelId);
    UIClothesSelectorScreen::Instance()->Show();
    return true;
}

void ClothesGameBoxController::OnPick()
{
    // ClothesSelect calls this for each new item, so without an opened box there is nothing to
    // mark.
    if (!IsPickOwed())
        return;
    _letterCell->collect = true;
    SaveWeeklyPhraseLetterCell();
}

void ClothesGameBoxController::OnCheckToCompleteLevel()
{
    if (!ClothesController::Instance()->IsEnable() || !LetterCell() || _letterCell->open)
        return;
    const auto controller = SelectorLettersController::Instance();
    const int wordsLeft = Count(controller->GetNonCompletedWordsStatus());
    if (wordsLeft == WordsLeftToBlink)
    {
        Board::UILetterCell* cell = controller->GetLetterCell(_letterCell->word, _letterCell->letterId);
        // The cast yields null when the cell holds no present item, and then nothing blinks.
        if (auto* box =
                dynamic_cast<Board::LetterCellPresentItem*>(controller->CurrentWordsGrid()->GetSpecialItem(cell)))
            box->Blink();
    }
    // Two unfinished words that share their one missing letter meet both conditions: the box
    // blinks and is then taken away in the same call.
    if (wordsLeft == 1 || Count(controller->GetNonCompletedLetters()) == 1)
    {
        // The saved mark keeps the box from returning in this level and lets
        // CheckCurrentLetterCell choose a new letter in another.
        _letterCell->skipped = true;
        SaveWeeklyPhraseLetterCell();
        controller->onCheckToCompleteLevel.Remove(this, &ClothesGameBoxController::OnCheckToCompleteLevel);
        controller->DeactivateSpecialCells();
    }
}
} // namespace VELKO::Story
