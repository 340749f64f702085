// The hints: paying for one, choosing its letters and opening them.

#include "app/player/PlayerDataManager.h"
#include "app/root/ApplicationController.h"
#include "app/sound/SoundManager.h"
#include "app/vibration/VibrationManager.h"
#include "board/grid/UIBaseWordsGrid.h"
#include "board/hints/HintLetterSelectController.h"
#include "board/hints/UIHintButton.h"
#include "board/hud/UICurrentWordContainer.h"
#include "board/inventory/InventoryController.h"
#include "board/inventory/InventoryItemsExecutor.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "services/analytics/AnalyticsController.h"

#include <numeric>

namespace VELKO::Words
{
using namespace App;
using namespace Board;
using Services::AnalyticsController;

namespace
{
/// Any order is as likely as any other, which CollectionExtensions::Shuffle does not promise.
template <class T>
std::vector<T> InRandomOrder(std::vector<T> items)
{
    // Fisher-Yates shuffle from the back: each step swaps slot i with a slot from 0 to i, itself
    // included. The upper bound must be exclusive, since i + 1 is one past the end on the first
    // step. An empty list starts at -1 and comes back unchanged.
    for (int i = Count(items) - 1; i > 0; --i)
        std::swap(items[i], items[Random::Range(0, i + 1)]);
    return items;
}

// Gives each index of the word once, so a four-letter word might yield 2, 0, 3, 1. Callers walk
// the list until a position suits them, which ends the search even when no letter is left to open.
std::vector<int> PositionsInRandomOrder(const WordState& state)
{
    std::vector<int> positions(state.Length());
    std::iota(positions.begin(), positions.end(), 0);
    return InRandomOrder(std::move(positions));
}

// Items outside these two groups make no sound here.
void PlayHintSound(EInventoryItem item)
{
    using enum EInventoryItem;
    if (item == LETTER_NEXT || item == LETTER_NEXT_SPECIAL || item == LETTERS_OF_WORDS)
        SoundManager::PlaySound(ESound::button_use_hint_click);
    else if (item == LETTER_SELECT || item == WORD_SELECT)
        SoundManager::PlaySound(ESound::button_click);
}

void LeavePickMode()
{
    if (const auto pickMode = HintLetterSelectController::Instance())
        pickMode->DeactivateLetterSelect();
}
} // namespace

// The sync runs before the caller's callback, so the callback sees the session after it has caught
// up with the grid. One flag drives both saving and the check for the level's end. The template's
// body is in this source, so a call from another source would not link without an explicit
// instantiation.
template <class Opened>
std::function<void(Opened)> SelectorLettersController::AfterSync(bool checkCompleted,
                                                                 std::function<void(Opened)> callback)
{
    return Guarded(this,
                   [this, checkCompleted, callback](Opened opened)
                   {
                       SyncWithWordsGridStated(checkCompleted, checkCompleted);
                       Invoke(callback, opened);
                   });
}

// The way in from the button. Pick mode is left first, so a hint bought here does not run while
// the player is still choosing a cell for another one. The click is tracked even when UseHint then
// turns the hint down.
void SelectorLettersController::OnUseHintClick(UIHintButton* hintButton, EInventoryItem inventoryItem,
                                               bool checkComplete)
{
    if (IsAllCompleted())
        return;
    LeavePickMode();
    VibrationManager::Play(EVibrationMode::Light);
    AnalyticsController::TrackButtonClick(EScreenId::Gameplay, EButtonId::Hint);
    UseHint(hintButton, inventoryItem, checkComplete);
}

// The order matters: pause, sound, check, payment, effect, sync. Each early return before the
// payment leaves the inventory and the coins as they were.
void SelectorLettersController::UseHint(UIHintButton* hintButton, EInventoryItem inventoryItem, bool checkComplete)
{
    if (_isPaused)
        return;
    PlayHintSound(inventoryItem);
    // Asked before payment, so that the player is not charged for a hint that has nothing to open.
    // The click sound has already played by then.
    if (!CanHintOpenAnything(inventoryItem))
        return;

    const auto inventory = InventoryController::Instance();
    // A held item is used before coins; the button's price counts only when none is held. If the
    // coin change is refused, the hint ends here with nothing opened.
    const bool withCoins = !inventory->HasCount(inventoryItem);
    if (!withCoins)
        inventory->Decrement(inventoryItem);
    else if (!ApplicationController::PlayerDataManager()->ChangeCoinsCount(-hintButton->GetCoinsPrice(), true, false,
                                                                           ERewardsReason::GAME_HINT_USE))
        return;

    hintButton->PlayPressEffect(withCoins);
    AnalyticsController::TrackUsedHint(inventoryItem);
    InventoryItemsExecutor::Execute(inventoryItem, true);
    UICurrentWordContainer::Instance()->Hide();
    SyncWithWordsGridStated(checkComplete, checkComplete);
}

// Has to agree with what each hint does when it runs, because UseHint charges on this answer.
// LETTER_SELECT and WORD_SELECT fall to the default and give false: OnLetterSelected takes their
// item once a cell is picked.
bool SelectorLettersController::CanHintOpenAnything(EInventoryItem inventoryItem) const
{
    const std::u16string closedLetters = GetNonCompletedLetters();
    const auto opens = [&](const std::u16string& word, int index)
    {
        switch (inventoryItem)
        {
        case EInventoryItem::LETTER_NEXT:
        case EInventoryItem::LETTER_NEXT_SPECIAL:
        case EInventoryItem::LETTER_RANDOM:
        case EInventoryItem::LETTERS_OF_WORDS:
            return IsLetterHidden(word, index) && IsHintAllowed(word, index, inventoryItem);
        case EInventoryItem::LETTER_NEXT_ALL_CELLS:
            // This hint is judged by a single letter, the first one still closed: if the closed
            // letters are T, E and A, only a hidden T counts. The hidden test stands first so that
            // front() is reached only when a closed letter exists.
            return IsLetterHidden(word, index) && word[index] == closedLetters.front();
        case EInventoryItem::LETTER_RANDOM_ALL_CELLS: return IsLetterHidden(word, index);
        case EInventoryItem::WORD_NEXT:
        // Word hints depend on the word alone, so the index plays no part and the answer is the
        // same for each letter of the word.
        case EInventoryItem::WORD_RANDOM: return IsHintAllowed(word, inventoryItem);
        default: return false;
        }
    };

    for (const auto& [word, state] : GetNonCompletedWordsStatus())
        for (int index = 0; index < Count(word); ++index)
            if (opens(word, index))
                return true;
    return false;
}

// The level's rule can refuse hints only. An opening with NONE or another item that is no hint
// passes, and so does any opening while no rule has been chosen.
bool SelectorLettersController::IsHintAllowed(const std::u16string& word, EInventoryItem item) const
{
    return !InventoryController::IsHint(item) || !_gameModeController || _gameModeController->CanUseHint(word);
}

bool SelectorLettersController::IsHintAllowed(const std::u16string& word, int letterIndex, EInventoryItem item) const
{
    return !InventoryController::IsHint(item) || !_gameModeController ||
           _gameModeController->CanUseHint(word, letterIndex);
}

// A position without a cell counts as not hidden, so callers can treat true as proof that the cell
// exists and is still closed.
bool SelectorLettersController::IsLetterHidden(const std::u16string& word, int letterIndex) const
{
    UILetterCell* cell = GetLetterCell(word, letterIndex);
    if (!cell || cell->IsOpened())
        return false;
    // While an earlier hint's effect is on its way to the cell, only a word's state shows the letter.
    return std::ranges::all_of(cell->UsedWords(),
                               [this, cell](const std::u16string& through)
                               {
                                   // The cell sits at a different index in each word through it,
                                   // for example 2 in one and 0 in the crossing one, so the index
                                   // is looked up per word. One word whose state has the letter
                                   // open is enough to make it not hidden.
                                   const int index = IndexOf(_currentWordsGrid->GetLetterCells(through), cell);
                                   return _wordsSessionState->GetWordState(through)->IsClosedAt(index);
                               });
}

// The vector is a local copy, so reordering it leaves the session's own order alone, but the
// pointers lead to the live states. NEXT keeps the session's order, and LARGEST is simply that
// order reversed.
std::vector<WordState*> SelectorLettersController::WordStatesInOrder(EHintExecuteType executeType) const
{
    // Without a grid the list is empty, so the loops of the callers do not run and they report
    // that nothing was opened.
    if (!_currentWordsGrid)
        return {};
    std::vector<WordState*> states = _wordsSessionState->GetWordStates();
    // Most unopened letters first. The sort is stable, so words with 1, 3 and 3 unopened letters
    // come out as 3, 3, 1 with the two equal ones in session order.
    if (executeType == EHintExecuteType::LARGEST)
        CollectionExtensions::Reverse(states);
    else if (executeType == EHintExecuteType::RANDOM)
        CollectionExtensions::Shuffle(states);
    else if (executeType == EHintExecuteType::UNCOMPLETED)
        std::ranges::stable_sort(states, std::greater(),
                                 [this](const WordState* state)
                                 { return _currentWordsGrid->GetCountUnopenedLetterOfWord(state->Word()); });
    return states;
}

// Called right after a letter opens in a word's state. The event therefore goes out when the state
// is complete, which can be before the cells have finished opening on the grid.
void SelectorLettersController::RaiseIfSolved(const std::u16string& word, EInventoryItem item)
{
    if (IsWordCompleted(word))
        onWordSolved(word, item);
}

// The rule is asked before the state is touched, so a refused hint changes nothing. On success a
// word that this letter completes is announced before the caller goes on to open the cell.
bool SelectorLettersController::SetLetterByLetterIndex(const std::u16string& word, int letterIndex,
                                                       EInventoryItem hintInventoryItem)
{
    if (!_wordsSessionState || !IsHintAllowed(word, letterIndex, hintInventoryItem) ||
        !_wordsSessionState->OpenClosedLetter(word, letterIndex))
        return false;
    RaiseIfSolved(word, hintInventoryItem);
    return true;
}

/// A letter that shows through a crossing word is noted in this word's state on the way, but is no hint.
bool SelectorLettersController::TakeHintedLetter(const WordState& state, int index, std::optional<char16_t> letter,
                                                 EInventoryItem item, const LetterCallback& callback)
{
    const std::u16string& word = state.Word();
    // The index may lie past the end of a short word, because SetLetterByLetter counts up to the
    // longest word's length. IsClosedAt has to turn such an index away before it is used on the
    // word.
    if (!state.IsClosedAt(index) || (letter && !Contains(word, *letter)))
        return false;
    // Must be read before the letter is opened: afterwards the word's state no longer has it
    // closed, and IsLetterHidden would give false for each letter.
    const bool wasHidden = IsLetterHidden(word, index);
    if (!SetLetterByLetterIndex(word, index, item) || !wasHidden)
        return false;
    Invoke(callback, word, index);
    return true;
}

// Goes column by column: the first letter of each word, then the second of each, and so on. With
// CAT showing its C and DOG fully closed, the D is taken before the A of CAT.
bool SelectorLettersController::SetLetterByLetter(std::optional<char16_t> letter, EHintExecuteType executeType,
                                                  EInventoryItem hintInventoryItem, const LetterCallback& callback)
{
    const std::vector<WordState*> states = WordStatesInOrder(executeType);
    for (int index = 0; index < _maxWordLength; ++index)
        for (const WordState* state : states)
            if (TakeHintedLetter(*state, index, letter, hintInventoryItem, callback))
                return true;
    return false;
}

// Goes word by word and stays with the first word until it has nothing to give. With CAT showing
// its C and then DOG fully closed, the A of CAT is taken before the D.
bool SelectorLettersController::SetLetterByLetterByOrder(std::optional<char16_t> letter, EHintExecuteType executeType,
                                                         EInventoryItem hintInventoryItem,
                                                         const LetterCallback& callback)
{
    for (const WordState* state : WordStatesInOrder(executeType))
        for (int index = 0; index < state->Length(); ++index)
            if (TakeHintedLetter(*state, index, letter, hintInventoryItem, callback))
                return true;
    return false;
}

bool SelectorLettersController::SetRandomLetter(char16_t letter, EInventoryItem hintInventoryItem,
                                                const LetterCallback& callback)
{
    return SetLetterByLetter(letter, EHintExecuteType::RANDOM, hintInventoryItem, callback);
}

bool SelectorLettersController::SetRandomLetter(EInventoryItem hintInventoryItem, const LetterCallback& callback)
{
    // With allCells false exactly one index of one word is reported, so begin() and front() are
    // valid. The callback runs before this call returns, which is why it can be captured by
    // reference.
    return SetRandomLetters(false, hintInventoryItem,
                            [&callback](const WordsIndexes& opened)
                            { Invoke(callback, opened.begin()->first, opened.begin()->second.front()); });
}

bool SelectorLettersController::SetRandomLetters(bool allCells, EInventoryItem hintInventoryItem,
                                                 const LettersCallback& callback)
{
    // A word is drawn first and a position second, so words are equally likely and letters are
    // not. With two words, one hiding a single letter and one hiding five, the lone letter comes
    // up half the time and each of the others one time in ten.
    for (const WordState* state : InRandomOrder(WordStatesInOrder(EHintExecuteType::NEXT)))
    {
        const std::u16string& word = state->Word();
        for (const int index : PositionsInRandomOrder(*state))
        {
            if (!IsLetterHidden(word, index))
                continue;
            // The hidden position only serves to draw a letter; SetLettersByLetter then opens it
            // wherever it is closed. The level's rule is not asked on this path, which matches
            // CanHintOpenAnything for LETTER_RANDOM_ALL_CELLS.
            if (allCells)
                return SetLettersByLetter(word[index], hintInventoryItem, callback);
            if (SetLetterByLetterIndex(word, index, hintInventoryItem))
            {
                Invoke(callback, WordsIndexes{{word, {index}}});
                return true;
            }
        }
    }
    return false;
}

bool SelectorLettersController::SetLettersByLetter(char16_t letter, EInventoryItem hintInventoryItem,
                                                   const LettersCallback& callback)
{
    WordsIndexes opened;
    if (!_wordsSessionState || !_wordsSessionState->OpenClosedLetterByLetter(letter, opened))
        return false;
    // Solved words are announced only after the letter is open in all the states, so a listener
    // does not see the change half done.
    for (const auto& [word, indexes] : opened)
        RaiseIfSolved(word, hintInventoryItem);
    Invoke(callback, opened);
    return true;
}

bool SelectorLettersController::SetRandomLettersWords(bool, EInventoryItem hintInventoryItem,
                                                      const LettersCallback& callback)
{
    WordsIndexes opened;
    const auto openOneLetter = [&](const WordState& state)
    {
        for (const int index : PositionsInRandomOrder(state))
        {
            // A letter that already shows through a crossing word is passed over, so it does not
            // use up one of the letters to be dealt.
            if (IsLetterHidden(state.Word(), index) && SetLetterByLetterIndex(state.Word(), index, hintInventoryItem))
            {
                opened[state.Word()].push_back(index);
                return true;
            }
        }
        return false;
    };

    // As many letters as the level has words, dealt out one per word from the last to the first.
    int lettersLeft = Count(_sortedWords);
    // Stops when all letters are dealt or a whole pass opens nothing. With five words and a single
    // hidden letter, the first pass goes from 5 to 4, the second stays at 4, and the loop ends
    // instead of running forever.
    for (int leftBeforePass = -1; lettersLeft > 0 && lettersLeft != leftBeforePass;)
    {
        leftBeforePass = lettersLeft;
        for (const WordState* state : WordStatesInOrder(EHintExecuteType::LARGEST))
            if (lettersLeft > 0 && openOneLetter(*state))
                --lettersLeft;
    }
    if (opened.empty())
        return false;
    Invoke(callback, opened);
    return true;
}

// NONE opens nothing and returns false. RANDOM has its own path because it draws both word and
// position, while the other types follow an order of words.
bool SelectorLettersController::ExecuteSetAndOpenLetterCell(EHintExecuteType executeType,
                                                            EInventoryItem hintInventoryItem, bool checkComplete,
                                                            CellCallback callback)
{
    if (executeType == EHintExecuteType::RANDOM)
        return SetAndOpenRandomLetterCell(hintInventoryItem, checkComplete, std::move(callback));
    return executeType != EHintExecuteType::NONE &&
           SetAndOpenLetterCellByLetter(executeType, hintInventoryItem, checkComplete, std::move(callback));
}

bool SelectorLettersController::SetAndOpenLetterCellByLetter(EHintExecuteType executeType,
                                                             EInventoryItem hintInventoryItem, bool checkCompleted,
                                                             CellCallback callback)
{
    const auto open = [&](const std::u16string& word, int index)
    {
        // The word's state is already open here, so the call still returns true when the grid
        // refuses the cell, and the caller is told with a null cell. The callback is copied into
        // AfterSync, not moved, so that it is still there for this case.
        if (!OpenLetterCell(word, index, hintInventoryItem, true, true, AfterSync(checkCompleted, callback)))
            Invoke(callback, nullptr);
    };
    // UNCOMPLETED must go word by word, so that the letter goes to the word with the most unopened
    // ones. A walk by column could give it to another word.
    return executeType == EHintExecuteType::UNCOMPLETED
               ? SetLetterByLetterByOrder(std::nullopt, executeType, hintInventoryItem, open)
               : SetLetterByLetter(std::nullopt, executeType, hintInventoryItem, open);
}

bool SelectorLettersController::SetAndOpenNextLetterCell(EHintExecuteType executeType, EInventoryItem hintInventoryItem,
                                                         bool checkCompleted, CellCallback callback)
{
    return SetAndOpenLetterCellByLetter(executeType, hintInventoryItem, checkCompleted, std::move(callback));
}

bool SelectorLettersController::SetAndOpenRandomLetterCell(EInventoryItem hintInventoryItem, bool checkCompleted,
                                                           CellCallback callback)
{
    return SetRandomLetter(
        hintInventoryItem, [&](const std::u16string& word, int index)
        { OpenLetterCell(word, index, hintInventoryItem, true, true, AfterSync(checkCompleted, callback)); });
}

bool SelectorLettersController::SetAndOpenLetterCell(const std::u16string& word, int letterIndex,
                                                     EInventoryItem hintInventoryItem, bool appear, bool openEffect,
                                                     bool checkCompleted, CellCallback callback)
{
    // The state opens first and the grid follows only if that worked, so a letter refused by the
    // rule does not appear on the grid.
    return SetLetterByLetterIndex(word, letterIndex, hintInventoryItem) &&
           OpenLetterCell(word, letterIndex, hintInventoryItem, appear, openEffect,
                          AfterSync(checkCompleted, std::move(callback)));
}

bool SelectorLettersController::SetAndOpenLetterCellsByLetter(char16_t letter, EInventoryItem hintInventoryItem,
                                                              bool checkCompleted, CellsCallback callback)
{
    return SetLettersByLetter(letter, hintInventoryItem, CellsOpener(hintInventoryItem, checkCompleted, callback));
}

bool SelectorLettersController::SetAndOpenRandomLetterCells(bool allCells, EInventoryItem hintInventoryItem,
                                                            bool checkCompleted, CellsCallback callback)
{
    return SetRandomLetters(allCells, hintInventoryItem, CellsOpener(hintInventoryItem, checkCompleted, callback));
}

bool SelectorLettersController::SetAndOpenRandomLettersWords(bool allWords, EInventoryItem hintInventoryItem,
                                                             bool checkCompleted, CellsCallback callback)
{
    // Unlike the calls that use CellsOpener, this one passes checkCompleted on, so saving and the
    // check for the end wait until the last cell has opened.
    return SetRandomLettersWords(allWords, hintInventoryItem,
                                 [&](const WordsIndexes& words)
                                 { OpenLetterCells(words, hintInventoryItem, checkCompleted, callback); });
}

SelectorLettersController::LettersCallback
SelectorLettersController::CellsOpener(EInventoryItem item, bool checkCompleted, CellsCallback callback)
{
    // Captures by value, so the returned function does not depend on the arguments still existing.
    // OpenLetterCells gets false because the sync just below does the saving and the end check;
    // the one after the last cell only catches up with the grid.
    return [this, item, checkCompleted, callback](const WordsIndexes& words)
    {
        OpenLetterCells(words, item, false, callback);
        SyncWithWordsGridStated(checkCompleted, checkCompleted);
    };
}

bool SelectorLettersController::OpenLetterCell(const std::u16string& word, int charIndex,
                                               EInventoryItem hintInventoryItem, bool appear, bool openEffect,
                                               CellCallback callback)
{
    // Runs when the cell has opened, hence the copy of the word. The caller's callback, often a
    // sync, comes before onWordLetterOpen, so listeners of the event find the session already up
    // to date.
    const auto onOpened = [this, word, charIndex, callback](UILetterCell* cell)
    {
        Invoke(callback, cell);
        onWordLetterOpen(cell, word, charIndex);
    };
    UILetterCell* cell = GetLetterCell(word, charIndex);
    return cell &&
           OpenLetterCell(cell, word[charIndex], hintInventoryItem, appear, openEffect, Guarded(this, onOpened));
}

bool SelectorLettersController::OpenLetterCell(UILetterCell* cell, char16_t letter, EInventoryItem hintInventoryItem,
                                               bool appear, bool openEffect, CellCallback callback)
{
    return cell &&
           _currentWordsGrid->OpenLetterCell(cell, letter, hintInventoryItem, appear, openEffect, std::move(callback));
}

int SelectorLettersController::OpenLetterCells(const WordsIndexes& words, EInventoryItem hintInventoryItem,
                                               bool checkCompleted, CellsCallback callback)
{
    struct Batch
    {
        int expected = 0;
        CellList opened;
    };
    // Shared by the callbacks of all the cells, so it lives until the last of them is gone, long
    // after this call has returned.
    const auto batch = std::make_shared<Batch>();
    // No cell reports before the next frame, when the count is complete.
    const auto onOpened = [batch, finish = AfterSync(checkCompleted, std::move(callback))](UILetterCell* cell)
    {
        batch->opened.push_back(cell);
        if (Count(batch->opened) == batch->expected)
            finish(batch->opened);
    };
    // Only cells that the grid accepts are counted. If it takes two of three, expected is 2 and
    // the second report finishes the batch. When it takes none, the result is 0 and the callback
    // does not run.
    for (const auto& [word, indexes] : words)
        for (const int index : indexes)
            if (OpenLetterCell(word, index, hintInventoryItem, true, true, onOpened))
                ++batch->expected;
    return batch->expected;
}

bool SelectorLettersController::ExecuteCompleteWord(EHintExecuteType executeType, EInventoryItem hintInventoryItem,
                                                    bool checkComplete, Action callback)
{
    return CompleteNotCompletedWord(executeType, hintInventoryItem, checkComplete, std::move(callback));
}

// Completes the first word in the given order that is unfinished and allowed, by sending it
// through the same check as a typed word. True means that a word was found; the callback follows
// when CheckNewWord answers.
bool SelectorLettersController::CompleteNotCompletedWord(EHintExecuteType executeType, EInventoryItem hintInventoryItem,
                                                         bool checkComplete, Action callback)
{
    for (const WordState* state : WordStatesInOrder(executeType))
    {
        if (state->IsCompleted() || !IsHintAllowed(state->Word(), hintInventoryItem))
            continue;
        _currentWord = state->Word();
        CheckNewWord(_currentLevel, _currentWord, hintInventoryItem,
                     [this, checkComplete, callback]
                     {
                         // The end of the level is checked before the caller's callback, so the
                         // callback runs with that already settled.
                         if (checkComplete)
                             CheckToCompleteLevel();
                         Invoke(callback);
                     });
        return true;
    }
    return false;
}

// Entering the mode takes no item. The grid reports each chosen cell to OnLetterSelected, which
// takes one per successful pick.
void SelectorLettersController::ActivateLetterSelect(EInventoryItem inventoryItem)
{
    if (_currentWordsGrid)
        _currentWordsGrid->ActivateLetterSelect(inventoryItem,
                                                std::bind_front(&SelectorLettersController::OnLetterSelected, this));
}

void SelectorLettersController::DeactivateLetterSelect()
{
    if (_currentWordsGrid)
        _currentWordsGrid->DeactivateLetterSelect();
}

void SelectorLettersController::OnLetterSelected(const WordsAtCell& words, EInventoryItem inventoryItem)
{
    if (_isPaused)
        return;
    // Every pick is paid with a held item; without one the mode has nothing left to give.
    const auto inventory = InventoryController::Instance();
    if (!inventory->HasCount(inventoryItem))
        return LeavePickMode();
    const bool picksLetter = inventoryItem == EInventoryItem::LETTER_SELECT;
    // The item is taken further down, so a pick that opens nothing costs nothing, and the mode
    // stays on for another try.
    if (!(picksLetter ? OpenLettersBySelected(words, inventoryItem) : OpenWordsBySelected(words, true, inventoryItem)))
        return;
    // Saves but does not check for the end. Both ways of opening do that themselves, once the
    // cells have opened or the word has been answered.
    SyncWithWordsGridStated(true, false);

    SoundManager::PlaySound(ESound::button_use_hint_click);
    VibrationManager::Play(EVibrationMode::Light);
    AnalyticsController::TrackUsedHint(inventoryItem);
    GameEventsManager::LogActionHandler(EGameAction::Hint);
    GameEventsManager::LogActionHandler(picksLetter ? EGameAction::Hint_LetterSelect : EGameAction::Hint_WordSelect);

    inventory->Decrement(inventoryItem);
    // The mode stays on while items are left: with two held, the first pick leaves one and the
    // player can go on, and the second ends the mode.
    if (!inventory->HasCount(inventoryItem))
        LeavePickMode();
}

bool SelectorLettersController::OpenLettersBySelected(const WordsAtCell& words, EInventoryItem hintInventoryItem)
{
    // The entries are the words through one picked cell, so testing the first covers them all:
    // IsLetterHidden looks at each word that uses the cell.
    if (words.empty() || !IsLetterHidden(words.begin()->first, words.begin()->second))
        return false;
    // The letter is opened in the state of each crossing word, and any of them may be solved by
    // it. The cell itself is shared, so it is opened once, below.
    for (const auto& [word, index] : words)
        if (_wordsSessionState->OpenClosedLetter(word, index))
            RaiseIfSolved(word, hintInventoryItem);
    return OpenLetterCell(words.begin()->first, words.begin()->second, hintInventoryItem, true, true,
                          AfterSync(true, CellCallback()));
}

bool SelectorLettersController::OpenWordsBySelected(const WordsAtCell& words, bool onlyFirst,
                                                    EInventoryItem hintInventoryItem)
{
    WordList chosen;
    for (const auto& [word, index] : words)
        if (IsWordMainAndNotCompleted(word))
            chosen.push_back(word);
    if (chosen.empty())
        return false;

    if (onlyFirst)
    {
        // The smallest tuple wins, so the counts are negated to prefer more unopened letters, then
        // the longer word, then the lower direction. With three unopened letters each, a word of
        // five gives (-3, -5) and beats a word of four at (-3, -4).
        const auto rank = [this](const std::u16string& word)
        {
            return std::tuple(-_currentWordsGrid->GetCountUnopenedLetterOfWord(word), -Count(word),
                              _currentWordsGrid->GetWordDirection(word));
        };
        chosen = {std::ranges::min(chosen, {}, rank)};
    }

    // Set to the full count before the first check starts, so an early answer cannot bring it to
    // zero too soon. With two words it goes 2, 1, 0, and the end of the level is checked once,
    // after the last.
    const auto pending = std::make_shared<int>(Count(chosen));
    for (const std::u16string& word : chosen)
        CheckNewWord(_currentLevel, word, hintInventoryItem,
                     [this, pending]
                     {
                         if (--*pending == 0)
                             CheckToCompleteLevel();
                     });
    return true;
}

bool SelectorLettersController::HintRandomClosedLetter(CellCallback hintCallback, Action finishCallback)
{
    for (const WordState* state : InRandomOrder(WordStatesInOrder(EHintExecuteType::NEXT)))
    {
        for (const int index : PositionsInRandomOrder(*state))
        {
            // Special and sweet cells are left out, and a cell that the grid refuses just moves
            // the search on. The callbacks are passed as copies because several cells may be
            // tried. The word states stay as they are.
            UILetterCell* cell = state->IsClosedAt(index) ? GetLetterCell(state->Word(), index) : nullptr;
            if (cell && !cell->IsSpecial() && !cell->IsSweet() &&
                _currentWordsGrid->HintLetterCell(cell, state->Word()[index], hintCallback, finishCallback))
                return true;
        }
    }
    return false;
}
} // namespace VELKO::Words
