#pragma once

#include "board/grid/WordsCrossUIManager.h"
#include "foundation/effects/AnimatorEventReceiver.h"
#include "modes/rules/BaseSpecialGameModeController.h"

namespace VELKO::Modes
{
/// A rule about items that lie on the crossword's cells. Uncovered items queue up and fly to the panel one by one;
/// input is paused and the level's end put off until the last has landed.
///
/// Fields: itemTarget, where they land; animator, what reacts there; speedSpecialItemsFly, the seconds per flight.
template <class T>
class BaseCellItemsGameModeController : public BaseSpecialGameModeController<T>
{
public:
    void Bind(Fields& fields) override;
    void Start() override;

protected:
    using Base = BaseSpecialGameModeController<T>;

    static Board::WordsCrossUIManager* Crossword();

    void ActivateMode(const Levels::LevelItem& levelItem) override;
    void SubscribeEvents() override;
    virtual void OnWordSolved(const std::u16string& word, EInventoryItem hintInventoryItem);
    virtual void OnWordsSolved() = 0;
    /// Takes one uncovered item to the panel, and calls Release when it is there.
    virtual Task CollectItem(Ref<Board::UILetterCell> cell, Ref<Board::BaseLetterCellItem> item) = 0;
    virtual void OnItemUncovered() {}

    /// Returns on how many of the cells an item now lies.
    int PlaceItems(ECellItemId kind, const Board::CellList& cells);
    bool IsCollecting() const { return _currentItemAction; }
    /// Passes over a cell that is not waiting, or no longer holds an item.
    Task CollectFrom(Ref<Board::UILetterCell> cell);
    Task CollectQueued();
    Task Fly(Ref<Board::BaseLetterCellItem> item, Ref<GameObject> target);
    /// Takes the cell out of the queue and lets the grid finish with it.
    void Release(Board::UILetterCell* cell);
    void PlayAnimation(std::string_view state);

    Ref<GameObject> _itemTargetRectTransform;

private:
    struct WaitingCell
    {
        Ref<Board::UILetterCell> cell;
        Action continuation;
    };

    auto FindWaiting(const Board::UILetterCell* cell)
    {
        return std::ranges::find_if(_activateLetters,
                                    [cell](const WaitingCell& waiting) { return waiting.cell == cell; });
    }
    void OnSpecialItemCellOpen(Board::UILetterCell* cell, Action continuation);
    Task RunSequence();
    Task ZoomOut();
    void OnWordLetterOpen(Board::UILetterCell* cell, const std::u16string& word, int charIndex);
    void OnAnimatorEventHandler(const std::string& param);
    bool CanFollowPlay() const { return !_currentItemAction && !Base::Level()->IsAllCompleted(); }

    float _speedSpecialItemsFly = 1.2f;
    Ref<Animator> _animator;
    bool _currentItemAction = false;
    std::vector<WaitingCell> _activateLetters;
};
} // namespace VELKO::Modes
