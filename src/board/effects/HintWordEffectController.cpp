/*
 * Sends a pooled effect along a word and turns the cell indices it reports into cells and letters
 * for the caller.
 */
#include "board/effects/HintWordEffectController.h"

#include "board/grid/UILetterCell.h"
#include "foundation/helpers/CollectionExtensions.h"

namespace VELKO::Board
{
REGISTER_COMPONENT(HintWordEffectController);

bool HintWordEffectController::Play(const std::vector<Ref<UILetterCell>>& cells, const std::u16string& word,
                                    Words::EWordDirection direction, EInventoryItem hint,
                                    std::function<void(UILetterCell*, char16_t)> cellCallback, Action finishCallback)
{
    constexpr float flightTime = 1;
    // An empty word is turned away before an effect leaves the pool, since the flight needs a
    // first cell to start from.
    BaseBoosterWordEffect* effect = cells.empty() ? nullptr : GetEffect(hint);
    if (!effect)
        return false;

    // Holds its own copies, because the flight goes on after this call has returned. For the word
    // "C*T" the caller hears of cells 0 and 2 with C and T, and cell 1 is flown over in silence. A
    // cell beyond the end of the word is skipped too.
    const auto reachCell = [cells, word, cellCallback = std::move(cellCallback)](int index)
    {
        if (HasIndex(word, index) && word[index] != u'*' && cells[index])
            Invoke(cellCallback, cells[index].Get(), word[index]);
    };
    const auto finish = [this, hint, effect, finishCallback = std::move(finishCallback)]
    {
        EnqueueEffect(hint, effect);
        Invoke(finishCallback);
    };
    effect->Owner()->SetActive(true);
    effect->Play(cells, _rootRectTransform, direction, flightTime, reachCell, finish);
    return true;
}
} // namespace VELKO::Board
