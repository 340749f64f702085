/*
 * Turns inventory items into changes on the level by asking the current SelectorLettersController
 * to open letters or complete a word. Execute passes the order, the item and often a callback
 * down, and returns whether the level did anything. OpenLetter and CompleteWord cover the absence
 * of a controller, and Announce logs game events for successful hints. The classes hold no state
 * of their own.
 */
#include "board/inventory/InventoryItems.h"

#include "board/hints/HintLevels.h"
#include "board/inventory/InventoryController.h"
#include "puzzle/controller/SelectorLettersController.h"

namespace VELKO::Board
{
using namespace Words;

namespace
{
/// Passes `done` through, and tells the game when that was a hint.
bool Announce(bool done, EInventoryItem item, EGameAction action)
{
    // An item outside IsHint opens its letters or words without any event. For a hint, the general
    // event goes out before the specific one.
    if (done && InventoryController::IsHint(item))
    {
        GameEventsManager::LogActionHandler(EGameAction::Hint);
        GameEventsManager::LogActionHandler(action);
    }
    return done;
}

/// Event levels help with the word that is least known.
EHintExecuteType OrderOr(EHintExecuteType usual)
{
    // OrderOr(NEXT) gives NEXT on an ordinary level and UNCOMPLETED on a special one.
    return HintLevels::IsSpecial(HintLevels::Current()) ? EHintExecuteType::UNCOMPLETED : usual;
}

auto WithoutCells(Action callback)
{
    // The generic parameter accepts whatever the level passes to its callback and drops it, so a
    // plain Action fits.
    return [callback = std::move(callback)](const auto&) { Invoke(callback); };
}

bool OpenLetter(EHintExecuteType order, EInventoryItem item, bool checkCompleted, Action callback)
{
    const auto level = SelectorLettersController::Instance();
    // With no controller the && stops before the call: the result is false and the callback does
    // not run.
    return level && level->ExecuteSetAndOpenLetterCell(order, item, checkCompleted, WithoutCells(std::move(callback)));
}

bool CompleteWord(EHintExecuteType order, EInventoryItem item, bool checkCompleted, Action callback)
{
    const auto level = SelectorLettersController::Instance();
    return level && level->ExecuteCompleteWord(order, item, checkCompleted, std::move(callback));
}
} // namespace

bool OpenNextLetterInventoryItem::Execute(EInventoryItem item, bool checkCompleted, Action callback) const
{
    const bool done = OpenLetter(OrderOr(EHintExecuteType::NEXT), item, checkCompleted, std::move(callback));
    return Announce(done, item, EGameAction::Hint_LetterNext);
}

bool OpenNextLetterAllCellsInventoryItem::Execute(EInventoryItem item, bool checkCompleted, Action callback) const
{
    const auto level = SelectorLettersController::Instance();
    const std::u16string letters = level ? level->GetNonCompletedLetters() : u"";
    // The letters are empty when there is no controller, so this test also guards the use of
    // `level`. If the letters are "tea", the level is asked to open cells by 't'. The result is
    // returned without Announce, so this class logs no hint event.
    return !letters.empty() && level->SetAndOpenLetterCellsByLetter(letters.front(), item, checkCompleted,
                                                                    WithoutCells(std::move(callback)));
}

bool OpenRandomLetterInventoryItem::Execute(EInventoryItem item, bool checkCompleted, Action callback) const
{
    // OrderOr is not consulted, so the order stays RANDOM on special levels too.
    const bool done = OpenLetter(EHintExecuteType::RANDOM, item, checkCompleted, std::move(callback));
    return Announce(done, item, EGameAction::Hint_LetterRandom);
}

bool OpenRandomLetterAllCellsInventoryItem::Execute(EInventoryItem item, bool checkCompleted, Action) const
{
    const auto level = SelectorLettersController::Instance();
    // The level call takes no callback, which is why that parameter has no name, and a success is
    // not announced.
    return level && level->SetAndOpenRandomLetterCells(true, item, checkCompleted);
}

bool OpenRandomLettersAllWordsInventoryItem::Execute(EInventoryItem item, bool checkCompleted, Action) const
{
    const auto level = SelectorLettersController::Instance();
    const bool done = level && level->SetAndOpenRandomLettersWords(true, item, checkCompleted);
    return Announce(done, item, EGameAction::Hint_LettersOfWords);
}

bool CompleteNextWordInventoryItem::Execute(EInventoryItem item, bool checkCompleted, Action callback) const
{
    // The order is NEXT on every level, unlike the random word below, which goes through OrderOr.
    const bool done = CompleteWord(EHintExecuteType::NEXT, item, checkCompleted, std::move(callback));
    return Announce(done, item, EGameAction::Hint_WordNext);
}

bool CompleteRandomWordInventoryItem::Execute(EInventoryItem item, bool checkCompleted, Action callback) const
{
    // On a special level the word is chosen by UNCOMPLETED instead of RANDOM.
    const bool done = CompleteWord(OrderOr(EHintExecuteType::RANDOM), item, checkCompleted, std::move(callback));
    return Announce(done, item, EGameAction::Hint_WordRandom);
}
} // namespace VELKO::Board
