/*
 * Pulses a cell item between half and full opacity through the fade tween that it shares with its
 * base class.
 */
#include "board/items/LetterCellPresentItem.h"

namespace VELKO::Board
{
REGISTER_COMPONENT(LetterCellPresentItem);

void LetterCellPresentItem::Blink()
{
    constexpr float dimmed = 0.5f;
    constexpr float halfPeriod = 1;
    // A repeated call leaves the running pulse alone instead of restarting it.
    if (std::exchange(_blinking, true))
        return;
    _alphaSequence.Kill();
    _canvasGroup->SetAlpha(dimmed);
    _alphaSequence = Tweens::Fade(_canvasGroup, 1, halfPeriod).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void LetterCellPresentItem::SetParent(GameObject* parent, bool withSize)
{
    _alphaSequence.Kill();
    // Lets Blink start afresh under the new parent.
    _blinking = false;
    BaseLetterCellItem::SetParent(parent, withSize);
}
} // namespace VELKO::Board
