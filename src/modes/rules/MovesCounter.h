#pragma once

#include "engine/Engine.h"
#include "foundation/vocabulary/EInventoryItem.h"

namespace VELKO::Modes
{
/// The moves of a rule that limits them. A move is a word that the player spelled without a hint.
/// Fields of the rule: movesCountText, and movesCaption, which gets the parameter COUNT.
class MovesCounter
{
public:
    void Bind(Fields& fields);
    void Reset(int maxMoves);
    void OnWordSolved(EInventoryItem hintInventoryItem);

    int Made() const { return _currentMove; }
    int Max() const { return _maxMoves; }
    bool AreLeft() const { return _currentMove < _maxMoves; }

private:
    void UpdateMoveCount();

    Ref<Text> _movesCountText;
    Ref<Text> _movesCountTextParams;
    int _currentMove = 0;
    int _maxMoves = 0;
};
} // namespace VELKO::Modes
