#pragma once

#include "board/items/BaseLetterCellItem.h"
#include "engine/Engine.h"

namespace VELKO::Board
{
/// A bee that flies in from off screen and always faces the way that it goes.
class LetterCellBumblebeeItem : public BaseLetterCellItem
{
public:
    void LookToSide(bool right, bool animated);

    void ResetSize(bool fit) override;
    void Show(bool animated) override;
    void FlyTo(const GameObject* target, float time, Callback callback = nullptr) override;
    void FlyToLocal(Vec2 targetPosition, float time, Callback callback = nullptr) override;
    void Bind(Fields& fields) override;

private:
    Ref<GameObject> _bumblebeeRectTransform;
    Tween _turn;
};
} // namespace VELKO::Board
