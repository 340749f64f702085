/*
 * Plays a level in which bumblebees must be uncovered within a limited number of moves. Activation
 * opens some end letters as a head start and then puts bumblebees on inner letters. A collected
 * bumblebee first opens up to two more letters, which may uncover others, and then flies to the
 * panel. The verdict falls in OnCheckCompleteLevel when no collection is running, or in
 * OnWordsSolved when everything is completed without the target being reached.
 */
#include "modes/rules/SpecialItemsGameModeController.h"

#include "board/items/BaseLetterCellItem.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "levels/model/LevelItem.h"

namespace VELKO::Modes
{
using namespace Board;
using Levels::ELevelType;

REGISTER_COMPONENT(SpecialItemsGameModeController);

namespace
{
/// The head start has this many letters fewer than the level has words.
constexpr int HeadStartShortfall = 2;
constexpr int HeadStartLettersPerWord = 2;
/// A pass considers an end letter when a draw below 100 is greater than this.
constexpr int HeadStartThreshold = 50;
constexpr int LettersPerBumblebee = 2;
constexpr int MostNewBumblebees = 2;
} // namespace

void SpecialItemsGameModeController::Bind(Fields& fields)
{
    BaseCellItemsGameModeController::Bind(fields);
    fields.Required("itemsCountText", _itemsCountText);
    _moves.Bind(fields);
}

bool SpecialItemsGameModeController::CheckMode(const Levels::LevelItem& levelItem, ELevelType style) const
{
    return levelItem.TableStyle == ELevelType::SpecialItems && style == ELevelType::Cross;
}

void SpecialItemsGameModeController::ActivateMode(const Levels::LevelItem& levelItem)
{
    BaseCellItemsGameModeController::ActivateMode(levelItem);
    _params = LevelParams(levelItem.Params);
    _random = RandomGenerator(Random::Shared().Next() ^ Clock::UtcNow().TimeOfDay().TotalMilliseconds());
    // The head start comes before the reset, so a word it completes costs no move, and before the
    // placing, so no bumblebee is put on a letter it opens.
    OpenStartCells();
    _moves.Reset(_params.Turns);
    _getSpecialItemsCount = 0;
    _currentSpecialItemsCount = ActivateSpecialCell(_params.ItemsLimit);
    UpdateItemCount();
}

void SpecialItemsGameModeController::OpenStartCells()
{
    const auto level = Level();
    std::vector<std::pair<std::u16string, int>> ends;
    for (const std::u16string& word : level->GetSortedWords())
        ends.insert(ends.end(), {{word, 0}, {word, Count(word) - 1}});

    std::map<std::u16string, int> touches;
    // A cell on a crossing belongs to several words and is spent as soon as one of them has had
    // its two touches.
    const auto isSpent = [&](const UILetterCell* cell)
    {
        return !cell || std::ranges::any_of(cell->UsedWords(),
                                            [&](const auto& word) { return touches[word] >= HeadStartLettersPerWord; });
    };
    const auto canOpen = [&](const auto& end)
    {
        const UILetterCell* cell = level->GetLetterCell(end.first, end.second);
        return !isSpent(cell) && !cell->IsOpened();
    };

    // With 8 words, up to 6 letters are opened; with 2 or fewer, none.
    int need = Count(level->GetSortedWords()) - HeadStartShortfall;
    while (need > 0 && std::ranges::any_of(ends, canOpen))
    {
        for (const auto& [word, index] : ends)
        {
            const UILetterCell* cell = level->GetLetterCell(word, index);
            if (need == 0 || _random.Range(0, 100) <= HeadStartThreshold || isSpent(cell))
                continue;
            // The touch counts even when the call below opens nothing, so every chosen end brings
            // its words nearer their limit and the passes cannot go on for ever.
            for (const std::u16string& through : cell->UsedWords())
                ++touches[through];
            if (level->SetAndOpenLetterCell(word, index, EInventoryItem::NONE, true, false, false))
                --need;
        }
    }
    level->SaveProgress();
}

int SpecialItemsGameModeController::ActivateSpecialCell(int needCount)
{
    std::vector<CellList> words;
    CellList candidates;
    for (const auto& [word, cells] : Crossword()->CurrentWords())
    {
        CellList free;
        // First and last letters are left out, so a word of two letters adds no cell.
        for (int i = 1; i + 1 < Count(cells); ++i)
        {
            if (cells[i]->IsOpened() || cells[i]->IsSpecial() || cells[i]->IsSweet())
                continue;
            free.push_back(cells[i]);
            // A crossing turns up in more than one word but counts once here, which keeps the
            // limit of the loop below reachable.
            if (!Contains(candidates, cells[i].Get()))
                candidates.push_back(cells[i]);
        }
        if (!free.empty())
            words.push_back(std::move(free));
    }
    CollectionExtensions::Shuffle(words);

    CellList chosen;
    // The turns go round the words: with 3 words, turn 4 draws from index 1. A cell drawn before
    // is skipped, and the next word gets its turn. Without candidates the limit is 0, so the empty
    // list is never indexed.
    for (int turn = 0; Count(chosen) < std::min(Count(candidates), needCount); ++turn)
    {
        const CellList& cells = words[turn % Count(words)];
        UILetterCell* cell = cells[_random.Range(0, Count(cells))];
        if (!Contains(chosen, cell))
            chosen.push_back(cell);
    }
    return PlaceItems(ECellItemId::BUMBLEBEE, chosen);
}

void SpecialItemsGameModeController::GenerateNewItems()
{
    const int room = _params.ItemsLimit - _currentSpecialItemsCount;
    const int missing = _params.Items - _getSpecialItemsCount - _currentSpecialItemsCount;
    if (room <= 0 || missing <= 0)
        return;
    const int count = std::min(_random.Range(0, std::min(missing, MostNewBumblebees)) + 1, room);
    Log::Error("SpecialItemsGameModeController -> GenerateNewItems -> needItems: {}", count);
    _currentSpecialItemsCount += ActivateSpecialCell(count);
}

Task SpecialItemsGameModeController::CollectItem(Ref<UILetterCell> cell, Ref<BaseLetterCellItem> item)
{
    CellList uncovered;
    for (int lettersLeft = LettersPerBumblebee; lettersLeft > 0;)
    {
        std::u16string word;
        int letterIndex = 0;
        // Both values are read right after the call, so SetRandomLetter has to report before it
        // returns.
        const auto note = [&](const std::u16string& foundWord, int foundIndex)
        {
            word = foundWord;
            letterIndex = foundIndex;
        };
        if (!Level()->SetRandomLetter(EInventoryItem::SPECIAL_GAME_ITEM, note))
            break;
        const Ref<UILetterCell> target = Level()->GetLetterCell(word, letterIndex);
        // An open letter does not use up the allowance; another is drawn.
        if (target->IsOpened())
            continue;

        --lettersLeft;
        // Noted before the letter opens, since its bumblebee is collected only after this one has
        // landed.
        if (target->IsSpecial())
            uncovered.push_back(target);
        co_await Fly(item, target->Owner());
        co_await OpenLetter(word, letterIndex);
    }

    co_await Fly(item, _itemTargetRectTransform);
    // The cell must leave the queue before the calls below, or CollectQueued would meet it again.
    Release(cell);
    ++_getSpecialItemsCount;
    PlayAnimation(IsTargetReached() ? "Complete" : "Add");
    UpdateItemCount();

    // The bumblebees that this one uncovered go next, each with its own chain, then whatever else
    // is waiting. CollectFrom passes over those that an inner chain has already taken.
    for (const auto& next : uncovered)
        co_await CollectFrom(next);
    co_await CollectQueued();
}

// The word is taken by value, since a reference could outlive its string while the task is
// suspended.
Task SpecialItemsGameModeController::OpenLetter(std::u16string word, int letterIndex)
{
    const auto isDone = std::make_shared<bool>(false);
    const bool isOpening = Crossword()->OpenLetterCell(word, letterIndex, EInventoryItem::SPECIAL_GAME_ITEM, true, true,
                                                       [isDone](UILetterCell*) { *isDone = true; });
    // If no opening has begun, there is no report to wait for.
    co_await WaitUntil([&] { return !isOpening || *isDone; });
}

void SpecialItemsGameModeController::UpdateItemCount()
{
    // A chain can bring home more than were asked for.
    _itemsCountText->SetNumber(std::max(_params.Items - _getSpecialItemsCount, 0));
}

void SpecialItemsGameModeController::OnWordSolved(const std::u16string& word, EInventoryItem hintInventoryItem)
{
    _moves.OnWordSolved(hintInventoryItem);
    BaseCellItemsGameModeController::OnWordSolved(word, hintInventoryItem);
}

void SpecialItemsGameModeController::OnWordsSolved()
{
    if (!Level()->IsAllCompleted() || IsCollecting() || IsTargetReached())
        return;
    Log::Info(
        "SpecialItemsGameModeController -> OnWordsSolved -> _needSpecialItemsCount = {} _getSpecialItemsCount = {}",
        _params.Items, _getSpecialItemsCount);
    Lose();
}

void SpecialItemsGameModeController::OnCheckCompleteLevel()
{
    if (IsCollecting())
        return;
    GenerateNewItems();
    UpdateItemCount();
    // The target is tested before the moves, so reaching it with the last move wins.
    if (IsTargetReached())
    {
        Level()->DeactivateSpecialCells();
        Log::Info("SpecialItemsGameModeController -> OnSpecialItemCellOpen -> _getSpecialItemsCount = {} "
                  "_needSpecialItemsCount = {}",
                  _getSpecialItemsCount, _params.Items);
        Win();
    }
    else if (Level()->IsAllCompleted() || !_moves.AreLeft())
    {
        Log::Info("SpecialItemsGameModeController -> OnSpecialItemCellOpen -> _currentMove = {} _maxMoves = {}",
                  _moves.Made(), _moves.Max());
        Lose();
    }
}
} // namespace VELKO::Modes
