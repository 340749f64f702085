#pragma once

#include "board/effects/BoosterCellEffects.h"
#include "board/effects/HintEffectPools.h"
#include "engine/Engine.h"

namespace VELKO::Board
{
class UILetterCell;

/// Plays a hint's effect on one cell.
class HintCellEffectController : public HintEffectPools<BaseBoosterCellEffect>
{
public:
    /// `cellCallback` runs when the letter is to open. False, and no callback, for a kind without an effect.
    bool Play(UILetterCell* cell, EInventoryItem hint, Action cellCallback, Action finishCallback);
};
} // namespace VELKO::Board
