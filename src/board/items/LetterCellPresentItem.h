#pragma once

#include "board/items/BaseLetterCellItem.h"
#include "engine/Engine.h"

namespace VELKO::Board
{
/// The present box of the clothes collection.
class LetterCellPresentItem : public BaseLetterCellItem
{
public:
    /// Goes on until the box is moved.
    void Blink();
    void SetParent(GameObject* parent, bool withSize) override;

private:
    bool _blinking = false;
};
} // namespace VELKO::Board
