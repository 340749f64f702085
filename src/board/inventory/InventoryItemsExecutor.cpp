/*
 * Turns a hint kind into an action and runs it on the level. Execute looks the kind up in a table
 * built on first use, then hands the action both the kind and the callback.
 */
#include "board/inventory/InventoryItemsExecutor.h"

#include "board/inventory/InventoryItems.h"

namespace VELKO::Board
{
namespace
{
const IInventoryItem* FindAction(EInventoryItem item)
{
    using enum EInventoryItem;
    // The static map owns the actions, so the raw pointer returned below stays valid between
    // calls. Each object serves every use of its kind, so state kept in one would carry over.
    static const std::map<EInventoryItem, std::shared_ptr<IInventoryItem>> actions = {
        {LETTER_NEXT, std::make_shared<OpenNextLetterInventoryItem>()},
        {LETTER_NEXT_SPECIAL, std::make_shared<OpenNextLetterInventoryItem>()},
        {LETTER_NEXT_ALL_CELLS, std::make_shared<OpenNextLetterAllCellsInventoryItem>()},
        {LETTER_RANDOM, std::make_shared<OpenRandomLetterInventoryItem>()},
        {LETTER_RANDOM_ALL_CELLS, std::make_shared<OpenRandomLetterAllCellsInventoryItem>()},
        {LETTERS_OF_WORDS, std::make_shared<OpenRandomLettersAllWordsInventoryItem>()},
        {WORD_NEXT, std::make_shared<CompleteNextWordInventoryItem>()},
        {WORD_RANDOM, std::make_shared<CompleteRandomWordInventoryItem>()},
    };
    const auto found = actions.find(item);
    return found != actions.end() ? found->second.get() : nullptr;
}
} // namespace

bool InventoryItemsExecutor::Execute(EInventoryItem item, bool checkComplete, Action callback)
{
    const IInventoryItem* action = FindAction(item);
    if (!action)
        return false;
    // The callback is not moved here, because it is needed again below if the action opens
    // nothing.
    const bool done = action->Execute(item, checkComplete, callback);
    if (!done)
        Invoke(callback);
    return done;
}
} // namespace VELKO::Board
