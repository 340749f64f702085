/*
 * Takes an effect for a hint from its pool, fits it to the cell, and returns it to the pool when
 * it reports its end.
 */
#include "board/effects/HintCellEffectController.h"

#include "board/grid/UILetterCell.h"

namespace VELKO::Board
{
REGISTER_COMPONENT(HintCellEffectController);

bool HintCellEffectController::Play(UILetterCell* cell, EInventoryItem hint, Action cellCallback, Action finishCallback)
{
    BaseBoosterCellEffect* effect = GetEffect(hint, cell->Owner());
    if (!effect)
        return false;
    // Under its cell, the effect would be covered by the cells that draw later.
    effect->Owner()->SetLocalScale(cell->Owner()->Size() / effect->Owner()->Size());
    effect->Owner()->SetParent(_rootRectTransform, true);
    effect->Owner()->SetActive(true);
    effect->Play(std::move(cellCallback),
                 [this, hint, effect, finishCallback = std::move(finishCallback)]
                 {
                     // The effect is back in its pool before the caller is told, so a callback
                     // that plays the same hint again can reuse it.
                     EnqueueEffect(hint, effect);
                     Invoke(finishCallback);
                 });
    return true;
}
} // namespace VELKO::Board
