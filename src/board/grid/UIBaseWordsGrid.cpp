/*
 * Keeps the map from each word to its cells and turns requests about words and letters into
 * actions on single cells. A level starts with Initialize, which sorts the words and has the
 * subclass fill the map; SetCellsWithState then resets the cells and brings back the saved
 * letters. A closed cell is opened by OpenCellNow, either directly or at the hit of a hint effect.
 * A crossing cell stands in two lists, so a walk over the map can meet it twice. Special items and
 * tutorial fingers are borrowed from pools and have to go back to them.
 */
#include "board/grid/UIBaseWordsGrid.h"

#include "app/tutorial/TutorialData.h"
#include "board/effects/HintCellEffectController.h"
#include "board/effects/HintWordEffectController.h"
#include "board/items/BaseLetterCellItem.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "foundation/tutorial/UITutorialFingerController.h"
#include "puzzle/crossword/WordOrder.h"
#include "puzzle/state/WordState.h"
#include "rewards/weekly_phrases/WeeklyPhrasesController.h"

namespace VELKO::Board
{
using namespace App;
using Rewards::WeeklyPhrasesController;

namespace
{
// The cell adds a fade of half a second before and after GhostTime, so a ghost letter is up for
// two seconds in all.
constexpr float GhostOpacity = 0.5f;
constexpr float GhostTime = 1;

/// What each cell leaves free of its share of the width and the height.
constexpr Vec2 CellMargin{8, 12};
/// No cell is larger than it would be in a table of this many columns and rows.
constexpr Vec2 SmallestTable{5, 3};
constexpr float LetterSpacing = 6;
/// Where the height has this much to spare the width decides, and the cells may be a little wider than their share.
constexpr float SpareHeightRatio = 1.02f;
constexpr float WidthAllowance = 1.03f;

// A saved state may be shorter than its word; a letter beyond its end counts as hidden, just like
// one that holds the hider character.
bool ShowsLetterAt(const std::u16string& state, int index)
{
    return HasIndex(state, index) && state[index] != Words::WordState::WordsStatesHider;
}
} // namespace

// An area of 1000 by 600 with a table of 10 by 5 gives shares of 100 by 120, so width is 92 and
// height 108. As 108 is more than 1.02 * 92, the width decides: the side is 94.76 and the row gap
// 25.24, half of which is returned as spacing. With 1000 by 300 and a table of 5 by 5 the height
// decides: the side is 48 and the returned row spacing 6.
UIBaseWordsGrid::CellFit UIBaseWordsGrid::FitCells(Vec2 area, Vec2 table)
{
    const Vec2 share = area / table;
    const float width = std::min(share.x - CellMargin.x, area.x / SmallestTable.x);
    const float height = std::min(share.y - CellMargin.y, area.y / SmallestTable.y);

    const bool widthDecides = height > SpareHeightRatio * width;
    const float side = widthDecides ? WidthAllowance * width : height;
    const float rowGap = widthDecides ? share.y - side : CellMargin.y;
    return {Vec2(std::abs(side)), {LetterSpacing, std::abs(rowGap / 2)}};
}

void UIBaseWordsGrid::Bind(Fields& fields)
{
    fields.Required("baseLetterCell", _baseLetterCell);
    fields.Required("specialItemsRectTransform", _specialItemsRectTransform);
    fields.Optional("hintWordEffectController", _hintWordEffectController);
    fields.Optional("hintCellEffectController", _hintCellEffectController);
    fields.Optional("baseTutorFingerController", _baseTutorFingerController);
    // The id has to be read before the template, because it selects the map entry that the
    // template is bound into. Two records with the same id share one entry.
    fields.ForEach("SpecialItem",
                   [this](Fields& record)
                   {
                       ECellItemId kind = ECellItemId::PRESENT_BOX;
                       record.Required("id", kind);
                       record.Required("template", _baseSpecialItems[kind]);
                   });
}

// Pools of special items exist only for the kinds bound from a template, which is why asking for
// another kind later gives null.
void UIBaseWordsGrid::OnCreate()
{
    _cellsPoolManager = {_baseLetterCell, nullptr};
    _tutorFingerPoolManager = {_baseTutorFingerController, nullptr};
    for (const auto& [kind, baseItem] : _baseSpecialItems)
        _specialItemsPoolManagers[kind] = {baseItem, Owner()};
    GameEventsManager::onHappenedAction.Add(this, &UIBaseWordsGrid::OnGameEventHandler);
}

void UIBaseWordsGrid::OnGameEventHandler(EGameAction action, const ActionData&)
{
    if (action == EGameAction::GameDisable)
        DisableTutorials();
}

// The map is emptied first, so a level without words leaves no cells of the previous level in it.
// GenerateField is not called for an empty word list.
bool UIBaseWordsGrid::Initialize(Levels::LevelItem* level)
{
    _currentWords.clear();
    _sortedWords = Words::SortedWords(level->GameWords());
    return !_sortedWords.empty() && GenerateField(level, _sortedWords);
}

int UIBaseWordsGrid::CompletedWords() const
{
    return std::ranges::count_if(_currentWords, [this](const auto& entry) { return IsCompletedWord(entry.first); });
}

// A grid without words counts as filled, since 0 equals 0.
bool UIBaseWordsGrid::IsAllCellsFilled() const
{
    return CompletedWords() == Count(_currentWords);
}

// The word has to be looked up first: for a word that is not on the grid the count of unopened
// letters is 0 too, and it would pass as completed.
bool UIBaseWordsGrid::IsCompletedWord(const std::u16string& word) const
{
    return _currentWords.contains(word) && GetCountUnopenedLetterOfWord(word) == 0;
}

int UIBaseWordsGrid::GetCountUnopenedLetterOfWord(const std::u16string& word) const
{
    return std::ranges::count(GetLetterCells(word), false, &UILetterCell::IsOpened);
}

// Here each word runs across; a subclass that also lays words downwards has to override this.
Words::EWordDirection UIBaseWordsGrid::GetWordDirection(const std::u16string&) const
{
    return Words::EWordDirection::Horizontal;
}

// The shared empty list lets a miss return a reference as well. A reference to a found list is
// good only until Initialize clears the map, so code that reports later keeps a copy.
const CellList& UIBaseWordsGrid::GetLetterCells(const std::u16string& word) const
{
    static const CellList none;
    const auto found = _currentWords.find(word);
    return found != _currentWords.end() ? found->second : none;
}

UILetterCell* UIBaseWordsGrid::GetLetterCell(const std::u16string& word, int charIndex) const
{
    const CellList& cells = GetLetterCells(word);
    return HasIndex(cells, charIndex) ? cells[charIndex].Get() : nullptr;
}

// Works in separate passes: find the sweet cells, reset all cells, then open the saved letters.
void UIBaseWordsGrid::SetCellsWithState(Levels::LevelItem* level, const Words::WordsStatus& wordStates)
{
    // The mark belongs to one word's letter, but its cell may be reached through a crossing word first.
    CellList sweetCells;
    for (const auto& [word, cells] : _currentWords)
        for (int i = 0; i < Count(cells); ++i)
            if (WeeklyPhrasesController::Instance()->IsLetterCell(word, i))
                sweetCells.push_back(cells[i]);

    // The reset has to be through before any letter opens. If CAT and TOP share their T, resetting
    // TOP after opening CAT would close the T again. Within this pass a crossing cell is merely
    // reset twice.
    for (const auto& [word, cells] : _currentWords)
        for (const auto& cell : cells)
        {
            cell->Initialize(level, Contains(sweetCells, cell.Get()));
            cell->ClearWord();
        }

    for (const auto& [word, cells] : _currentWords)
    {
        const auto saved = wordStates.find(word);
        for (int i = 0; i < Count(cells); ++i)
        {
            // The state only tells whether a letter shows; the letter itself comes from the word.
            // A crossing cell opened through one word stays open even if the other word's state
            // hides it. Without an item or appearance the letter is simply there, with no effect
            // to wait for.
            if (!cells[i]->IsOpened() && saved != wordStates.end() && ShowsLetterAt(saved->second, i))
                OpenLetterCell(cells[i], word[i], EInventoryItem::NONE, false, false);
            cells[i]->AddWord(word);
        }
    }
}

bool UIBaseWordsGrid::OpenLetterCell(const std::u16string& word, int charIndex, EInventoryItem hintInventoryItem,
                                     bool appear, bool openEffect, CellCallback callback)
{
    UILetterCell* cell = GetLetterCell(word, charIndex);
    // The cell is tested first, so word[charIndex] is read only for an index that the cell list
    // has.
    return cell && OpenLetterCell(cell, word[charIndex], hintInventoryItem, appear, openEffect, std::move(callback));
}

// True means that the cell opens now or at the hit of its effect. An open cell only replays its
// animation, without the open effect, and gives false; SetWordInCells relies on that to know that
// no callback will come.
bool UIBaseWordsGrid::OpenLetterCell(UILetterCell* cell, char16_t letter, EInventoryItem hintInventoryItem, bool appear,
                                     bool openEffect, CellCallback callback)
{
    if (!cell)
        return false;
    if (cell->IsOpened())
    {
        cell->OpenLetterCell(letter, appear, false);
        return false;
    }

    const auto onHit = [this, cell, letter, appear, openEffect]
    {
        // The player may have been quicker than the effect.
        if (!cell->IsOpened())
            OpenCellNow(cell, letter, appear, openEffect, {});
    };
    // With an effect, the callback waits for the effect's end and comes even if the player opened
    // the cell meanwhile. This lambda holds its own copy, so the move further down takes nothing
    // from it.
    const auto onFinish = [cell, callback] { Invoke(callback, cell); };
    // An item without a cell effect falls back to opening at once, and then the callback goes to
    // the cell itself.
    if (hintInventoryItem == EInventoryItem::NONE ||
        !HintCellEffect(cell, hintInventoryItem, Guarded(cell, onHit), Guarded(cell, onFinish)))
        OpenCellNow(cell, letter, appear, openEffect, std::move(callback));
    return true;
}

void UIBaseWordsGrid::OpenCellNow(UILetterCell* cell, char16_t letter, bool appear, bool openEffect,
                                  CellCallback callback)
{
    // This has to come before the opening, because the opening marks the weekly letter as open,
    // and the tutorial check gives up on a letter marked so.
    CheckSweetLetterOpenTutor(cell);
    cell->OpenLetterCell(letter, appear, openEffect, std::move(callback));
    GameEventsManager::LogActionHandler(EGameAction::Game_Letter_Open, letter);
}

bool UIBaseWordsGrid::SetWordInCells(const std::u16string& word, const std::u16string& state,
                                     EInventoryItem hintInventoryItem, CellsCallback callback)
{
    // A copy, since the report may come after the map has changed.
    const CellList cells = GetLetterCells(word);
    if (cells.empty())
        return false;
    const Action report = [cells, callback] { Invoke(callback, cells); };
    // A word effect that plays takes over both the opening of the cells and the report, so the
    // loop below must not run as well.
    if (hintInventoryItem != EInventoryItem::NONE && HintWordEffect(hintInventoryItem, cells, state, report))
        return true;

    // The loop counts as one pending opening, so that nothing is reported before it is through.
    const auto pending = std::make_shared<int>(1);
    // For three visible letters of which the middle one is open already, the count goes 1, 2, 3,
    // back to 2, then 3. The closing call below makes it 2, and the two cells that really open
    // bring it to 0, which sends the report.
    const CellCallback onOpened = [pending, report](UILetterCell*)
    {
        if (--*pending == 0)
            report();
    };
    for (int i = 0; i < Count(cells); ++i)
    {
        if (!ShowsLetterAt(state, i))
            continue;
        ++*pending;
        if (!OpenLetterCell(cells[i], state[i], hintInventoryItem, true, true, onOpened))
            --*pending;
    }
    // Gives up the loop's own count. If no cell had to be opened, the report is sent right here,
    // before the method returns.
    onOpened(nullptr);
    return true;
}

// Goes through the ordinary opening, where cells that are open already just replay their
// animation. A cell of the word that is still closed would be opened by this.
void UIBaseWordsGrid::ShowWordAlreadyExist(const std::u16string& word)
{
    for (int i = 0; i < Count(word); ++i)
        OpenLetterCell(word, i, EInventoryItem::NONE, true, false);
}

// The cells start one after another, a quarter of the time apart. With a time of 0.4 they start at
// 0, 0.1, 0.2 and so on, and each gets 0.2 for one fade. They share one sequence, so a new blink
// can end the old one for the whole word.
void UIBaseWordsGrid::BlinkWord(const std::u16string& word, float time, float)
{
    _blinkSequence.Kill(true);
    const CellList& cells = GetLetterCells(word);
    if (cells.empty())
        return;
    _blinkSequence = Sequence(this);
    for (int i = 0; i < Count(cells); ++i)
        cells[i]->BlinkLetterCell(_blinkSequence, i * time / 4, time / 2);
}

bool UIBaseWordsGrid::HintWordEffect(EInventoryItem item, const CellList& cells, const std::u16string& word,
                                     Action callback)
{
    const auto open = [this, item](UILetterCell* cell, char16_t letter)
    { OpenLetterCell(cell, letter, item, true, true); };
    return _hintWordEffectController && _hintWordEffectController->Play(cells, word, GetWordDirection(word), item,
                                                                        Guarded(this, open), std::move(callback));
}

bool UIBaseWordsGrid::HintCellEffect(UILetterCell* cell, EInventoryItem item, Action callback, Action finishCallback)
{
    return _hintCellEffectController &&
           _hintCellEffectController->Play(cell, item, std::move(callback), std::move(finishCallback));
}

bool UIBaseWordsGrid::HintLetterCell(const std::u16string& word, int charIndex, CellCallback hintCallback,
                                     Action finishCallback)
{
    UILetterCell* cell = GetLetterCell(word, charIndex);
    return cell && HintLetterCell(cell, word[charIndex], std::move(hintCallback), std::move(finishCallback));
}

// When the answer is false, neither callback runs. Otherwise hintCallback runs before the ghost
// appears, and finishCallback is left with the cell until the ghost ends.
bool UIBaseWordsGrid::HintLetterCell(UILetterCell* cell, char16_t letter, CellCallback hintCallback,
                                     Action finishCallback)
{
    if (!cell || cell->IsOpened())
        return false;
    Invoke(hintCallback, cell);
    cell->HintLetterCell(letter, GhostOpacity, GhostTime, std::move(finishCallback));
    return true;
}

// The cells report to OnLetterCellSelected and not to the given callback, because a cell does not
// know its index in each word.
void UIBaseWordsGrid::ActivateLetterSelect(EInventoryItem item, SelectCallback callback)
{
    _onLetterCellSelectedCallback = std::move(callback);
    for (const auto& [word, cells] : _currentWords)
        for (const auto& cell : cells)
            cell->ActivateBoosterSelector(item, std::bind_front(&UIBaseWordsGrid::OnLetterCellSelected, this));
}

void UIBaseWordsGrid::DeactivateLetterSelect()
{
    for (const auto& [word, cells] : _currentWords)
        for (const auto& cell : cells)
            cell->DeactivateBoosterSelector();
}

// Lists each word through the picked cell with the letter's index in it. The T shared by CAT and
// TOP gives CAT with 2 and TOP with 0.
void UIBaseWordsGrid::OnLetterCellSelected(UILetterCell* cell, EInventoryItem item)
{
    Words::WordsAtCell words;
    for (const auto& [word, cells] : _currentWords)
        if (const int index = IndexOf(cells, cell); index >= 0)
            words[word] = index;
    Invoke(_onLetterCellSelectedCallback, words, item);
}

bool UIBaseWordsGrid::ActivateSpecialCell(ECellItemId kind, const std::u16string& word, int letterId,
                                          SpecialCellCallback callback)
{
    return ActivateSpecialCell(kind, GetLetterCell(word, letterId), std::move(callback));
}

bool UIBaseWordsGrid::ActivateSpecialCell(ECellItemId kind, UILetterCell* cell, SpecialCellCallback callback)
{
    return cell && !GetSpecialItem(cell) && SetSpecialCell(kind, cell, std::move(callback));
}

// The item is entered under its cell first, which keeps a second one from being placed there. When
// the letter opens, the item moves from the cell's panel to the shared one and stays until the
// callback's receiver calls the function it was given.
bool UIBaseWordsGrid::SetSpecialCell(ECellItemId kind, UILetterCell* cell, SpecialCellCallback callback)
{
    const Ref<BaseLetterCellItem> item = GetSpecialItem(kind, _specialItemsRectTransform);
    if (!item)
        return false;
    _currentSpecialItems[cell] = item;

    const auto onCellOpen = [this, kind, item, callback](UILetterCell* opened)
    {
        item->SetParent(_specialItemsRectTransform, false);
        Invoke(callback, opened, Guarded(this, [this, kind, opened, item] { RemoveSpecialItem(kind, opened, item); }));
    };
    cell->SetSpecialItem(item, onCellOpen);
    item->ResetSize(true);
    item->Show(true);
    return true;
}

void UIBaseWordsGrid::RemoveSpecialItem(ECellItemId kind, UILetterCell* cell, BaseLetterCellItem* item)
{
    // After DeactivateSpecialCells the item is back in its pool, and may lie on another cell by now.
    if (GetSpecialItem(cell) != item)
        return;
    // The entry is erased only once the item is hidden, so the cell counts as taken during the
    // fade. After that the item goes back to the pool of its kind.
    HideSpecialItem(item, true,
                    [this, kind, cell](BaseLetterCellItem* hidden)
                    {
                        _currentSpecialItems.erase(cell);
                        ReturnSpecialItem(kind, hidden);
                    });
}

void UIBaseWordsGrid::DeactivateSpecialCells()
{
    // The map is emptied before the cells and pools are touched, so that a late call to
    // RemoveSpecialItem finds no entry and does nothing.
    for (const auto& [cell, item] : std::exchange(_currentSpecialItems, {}))
        cell->DisableSpecialItem();
    for (auto& [kind, pool] : _specialItemsPoolManagers)
    {
        pool.ClearUsedObjects();
        pool.DisableCreatedObjects();
    }
}

BaseLetterCellItem* UIBaseWordsGrid::GetSpecialItem(UILetterCell* cell) const
{
    const auto found = _currentSpecialItems.find(cell);
    return found != _currentSpecialItems.end() ? found->second.Get() : nullptr;
}

BaseLetterCellItem* UIBaseWordsGrid::GetSpecialItem(ECellItemId kind, GameObject* parent)
{
    // A lookup with find, so that asking for an unknown kind does not add an empty pool.
    const auto pool = _specialItemsPoolManagers.find(kind);
    return pool != _specialItemsPoolManagers.end() ? pool->second.GetObject(parent, false) : nullptr;
}

void UIBaseWordsGrid::ReturnSpecialItem(ECellItemId kind, BaseLetterCellItem* item)
{
    if (const auto pool = _specialItemsPoolManagers.find(kind); pool != _specialItemsPoolManagers.end())
        pool->second.EnqueueCreatedObject(item, false);
}

void UIBaseWordsGrid::HideSpecialItem(UILetterCell* cell, bool animated, ItemCallback callback)
{
    HideSpecialItem(GetSpecialItem(cell), animated, std::move(callback));
}

// Without an item nothing happens and the callback does not run.
void UIBaseWordsGrid::HideSpecialItem(BaseLetterCellItem* item, bool animated, ItemCallback callback)
{
    if (item)
        item->Hide(animated, std::move(callback));
}

// Puts a finger on a sweet cell that is about to open, as long as the step is not done and the
// weekly letter is neither open, skipped nor collected.
void UIBaseWordsGrid::CheckSweetLetterOpenTutor(UILetterCell* cell)
{
    constexpr ETutorialStep Step = ETutorialStep::WeeklyPhrases_First_Letter_Cell_Click;
    if (!cell->IsSweet() || !_baseTutorFingerController || TutorialData::IsDoneTutorialStep(Step))
        return;
    const auto marked = WeeklyPhrasesController::Instance()->WeeklyPhraseLetterCell();
    if (!marked || marked->Open || marked->Skipped || marked->Collect)
        return;

    // Only a click finishes the step, so a finger that goes away otherwise can be shown again for
    // a later letter. In both cases the finger returns to the pool.
    cell->SetTutorFinger(_tutorFingerPoolManager.GetObject(cell->Owner(), true),
                         [this](UITutorialFingerController* finger, bool clicked)
                         {
                             if (clicked)
                                 TutorialData::FinishTutorialStep(Step);
                             _tutorFingerPoolManager.EnqueueCreatedObject(finger);
                         });
}

// The fingers are hidden while the pool still lists them as used; after ClearUsedObjects they
// could no longer be found this way.
void UIBaseWordsGrid::DisableTutorials()
{
    for (UITutorialFingerController* finger : _tutorFingerPoolManager.UsedItems())
        if (finger)
            finger->HideFinger(true);
    _tutorFingerPoolManager.ClearUsedObjects();
    _tutorFingerPoolManager.DisableCreatedObjects();
}
} // namespace VELKO::Board
