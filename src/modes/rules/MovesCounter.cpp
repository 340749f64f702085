/*
 * Counts the words solved without a hint against a limit and writes what is left to two texts.
 */
#include "modes/rules/MovesCounter.h"

namespace VELKO::Modes
{
void MovesCounter::Bind(Fields& fields)
{
    fields.Required("movesCountText", _movesCountText);
    fields.Required("movesCaption", _movesCountTextParams);
}

void MovesCounter::Reset(int maxMoves)
{
    _currentMove = 0;
    _maxMoves = maxMoves;
    UpdateMoveCount();
}

void MovesCounter::OnWordSolved(EInventoryItem hintInventoryItem)
{
    // A word solved with a hint costs nothing: 3 such words out of 10 moves still leave 10.
    if (hintInventoryItem == EInventoryItem::NONE)
        ++_currentMove;
    UpdateMoveCount();
}

void MovesCounter::UpdateMoveCount()
{
    _movesCountText->SetNumber(_maxMoves - _currentMove);
    _movesCountTextParams->SetParameter("COUNT", _maxMoves - _currentMove);
}
} // namespace VELKO::Modes
