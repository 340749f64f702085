/*
 * Collects the items uncovered on the crossword through one queue and one running task. The grid
 * calls OnSpecialItemCellOpen with a continuation; the first such call starts RunSequence, and
 * later ones only add to the queue while it runs. The task zooms out, hands the waiting items one
 * after another to the rule's CollectItem, and then lets the rule judge the level.
 * _currentItemAction marks the run; while it is set, the view stops following solved words.
 */
#include "modes/rules/BaseCellItemsGameModeController.h"

#include "board/items/BaseLetterCellItem.h"
#include "modes/rules/SpecialFoodGameModeController.h"
#include "modes/rules/SpecialItemsGameModeController.h"

namespace VELKO::Modes
{
using namespace Board;

namespace
{
/// A zoom that another replaces never reports its end, so the wait for it is limited.
constexpr float LongestZoom = 1;
} // namespace

template <class T>
void BaseCellItemsGameModeController<T>::Bind(Fields& fields)
{
    Base::Bind(fields);
    fields.Required("itemTarget", _itemTargetRectTransform);
    fields.Required("animator", _animator);
    fields.Optional("speedSpecialItemsFly", _speedSpecialItemsFly);
}

template <class T>
void BaseCellItemsGameModeController<T>::Start()
{
    if (auto* receiver = _animator->GetComponent<AnimatorEventReceiver>())
        receiver->onEvent.Add(this, &BaseCellItemsGameModeController::OnAnimatorEventHandler);
}

template <class T>
void BaseCellItemsGameModeController<T>::PlayAnimation(std::string_view state)
{
    // The finish event switches the animator off, so it has to be switched on before it can play
    // again.
    _animator->SetEnabled(true);
    _animator->Play(state);
}

template <class T>
void BaseCellItemsGameModeController<T>::OnAnimatorEventHandler(const std::string& param)
{
    if (param == "finish")
        _animator->SetEnabled(false);
}

template <class T>
WordsCrossUIManager* BaseCellItemsGameModeController<T>::Crossword()
{
    return dynamic_cast<WordsCrossUIManager*>(Base::Level()->CurrentWordsGrid());
}

template <class T>
void BaseCellItemsGameModeController<T>::ActivateMode(const Levels::LevelItem& levelItem)
{
    Base::ActivateMode(levelItem);
    _currentItemAction = false;
}

template <class T>
void BaseCellItemsGameModeController<T>::SubscribeEvents()
{
    Base::SubscribeEvents();
    Base::Level()->onWordLetterOpen.Add(this, &BaseCellItemsGameModeController::OnWordLetterOpen);
    Base::Level()->onWordSolved.Add(this, &BaseCellItemsGameModeController::OnWordSolved);
    Base::Level()->onWordsSolved.Add(this, &BaseCellItemsGameModeController::OnWordsSolved);
}

template <class T>
void BaseCellItemsGameModeController<T>::OnWordLetterOpen(UILetterCell*, const std::u16string& word, int charIndex)
{
    if (CanFollowPlay())
        Crossword()->TranslateToLetter(word, charIndex, true);
}

template <class T>
void BaseCellItemsGameModeController<T>::OnWordSolved(const std::u16string& word, EInventoryItem)
{
    if (CanFollowPlay())
        Crossword()->ZoomToWord(word, true);
}

template <class T>
int BaseCellItemsGameModeController<T>::PlaceItems(ECellItemId kind, const CellList& cells)
{
    const auto onOpen = Guarded(this, std::bind_front(&BaseCellItemsGameModeController::OnSpecialItemCellOpen, this));
    int placed = 0;
    for (UILetterCell* cell : cells)
        placed += Crossword()->ActivateSpecialCell(kind, cell, onOpen);
    return placed;
}

template <class T>
void BaseCellItemsGameModeController<T>::OnSpecialItemCellOpen(UILetterCell* cell, Action continuation)
{
    // With no run under way, entries left by an earlier one are stale and must not be collected.
    if (!_currentItemAction)
        _activateLetters.clear();
    else if (FindWaiting(cell) != _activateLetters.end())
        return;

    OnItemUncovered();
    _activateLetters.push_back({cell, std::move(continuation)});
    if (!_currentItemAction)
        this->StartTask(RunSequence());
}

template <class T>
Task BaseCellItemsGameModeController<T>::RunSequence()
{
    const auto level = Base::Level();
    level->SetIsPaused(true);
    _currentItemAction = true;
    co_await ZoomOut();
    co_await CollectQueued();

    // The flag falls before the check, because the rules return from OnCheckCompleteLevel at once
    // while items are being collected. The pause stays if that check ended the level.
    _currentItemAction = false;
    level->SyncWithWordsGridStated(false, false);
    this->OnCheckCompleteLevel();
    level->SetIsPaused(!level->IsGame());
}

template <class T>
Task BaseCellItemsGameModeController<T>::ZoomOut()
{
    // The delay is what the task waits on: the end of the zoom kills it early, and so does a
    // ZoomOut that returns false.
    Tween limit = Tweens::Delay(this, LongestZoom, [] {});
    if (!Crossword()->ZoomOut(true, [limit]() mutable { limit.Kill(); }))
        limit.Kill();
    co_await limit;
}

template <class T>
Task BaseCellItemsGameModeController<T>::CollectQueued()
{
    // The front is read afresh each round, since CollectItem may release this cell, collect others
    // and see new ones queued.
    while (!_activateLetters.empty())
        co_await CollectFrom(_activateLetters.front().cell);
}

template <class T>
Task BaseCellItemsGameModeController<T>::CollectFrom(Ref<UILetterCell> cell)
{
    BaseLetterCellItem* item = Crossword()->GetSpecialItem(cell);
    // Release ignores a cell that is not waiting, so one call serves both cases.
    if (!item || FindWaiting(cell) == _activateLetters.end())
        co_return Release(cell);

    cell->DisableSpecialItem();
    item->SetParent(_itemTargetRectTransform, false);
    co_await CollectItem(cell, item);
}

template <class T>
Task BaseCellItemsGameModeController<T>::Fly(Ref<BaseLetterCellItem> item, Ref<GameObject> target)
{
    // The flag is shared because the item may call back after this coroutine is gone.
    const auto hasArrived = std::make_shared<bool>(false);
    item->FlyTo(target, _speedSpecialItemsFly, [hasArrived](BaseLetterCellItem*) { *hasArrived = true; });
    // An item destroyed or switched off in flight may never report its arrival, so that ends the
    // wait as well.
    co_await WaitUntil([&] { return *hasArrived || !item || !item->Owner()->ActiveSelf(); });
}

template <class T>
void BaseCellItemsGameModeController<T>::Release(UILetterCell* cell)
{
    const auto waiting = FindWaiting(cell);
    if (waiting == _activateLetters.end())
        return;
    // The entry is taken out before the continuation runs, for that may queue another cell and
    // invalidate the iterator.
    const Action continuation = std::move(waiting->continuation);
    _activateLetters.erase(waiting);
    Invoke(continuation);
}

// The definitions are in this source file, so a further rule needs its own line here to link.
template class BaseCellItemsGameModeController<SpecialFoodGameModeController>;
template class BaseCellItemsGameModeController<SpecialItemsGameModeController>;
} // namespace VELKO::Modes
