#pragma once

#include "board/effects/BaseBoosterWordEffect.h"
#include "board/effects/HintEffectPools.h"
#include "engine/Engine.h"

namespace VELKO::Board
{
/// Plays a hint's effect along a word.
class HintWordEffectController : public HintEffectPools<BaseBoosterWordEffect>
{
public:
    /// `cellCallback` runs for each cell as the effect reaches it, except where `word` holds a '*'.
    /// False, and no callback, for a kind without an effect.
    bool Play(const std::vector<Ref<UILetterCell>>& cells, const std::u16string& word, Words::EWordDirection direction,
              EInventoryItem hint, std::function<void(UILetterCell*, char16_t)> cellCallback, Action finishCallback);
};
} // namespace VELKO::Board
