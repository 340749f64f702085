/*
 * Makes a cell item face its direction of flight by flipping the sign of its picture's horizontal
 * scale. Both flight overrides pick the side first and then leave the movement to the base class.
 * Show relies on this: it moves the item away by a screen and flies it back to the local origin,
 * which also turns it.
 */
#include "board/items/LetterCellBumblebeeItem.h"

namespace VELKO::Board
{
REGISTER_COMPONENT(LetterCellBumblebeeItem);

void LetterCellBumblebeeItem::LookToSide(bool right, bool animated)
{
    constexpr float turnTime = 0.25f;
    // The picture is square, and its width passes through zero in a turn.
    const float size = _bumblebeeRectTransform->LocalScale().y;
    const Vec2 scale(right ? size : -size, size);
    _turn.Kill();
    if (animated)
        _turn = Tweens::Scale(_bumblebeeRectTransform, scale, turnTime);
    else
        _bumblebeeRectTransform->SetLocalScale(scale);
}

void LetterCellBumblebeeItem::ResetSize(bool fit)
{
    BaseLetterCellItem::ResetSize(fit);
    // The picture is scaled to the stretched owner: an owner of 60 and a picture of 120 give 0.5.
    // The scale is positive, so the bee faces right again.
    if (fit)
        _bumblebeeRectTransform->SetLocalScale(Owner()->Size() / _bumblebeeRectTransform->Size());
}

void LetterCellBumblebeeItem::Show(bool animated)
{
    constexpr float arrivalTime = 1;
    static const Vec2 directions[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

    BaseLetterCellItem::Show(animated);
    const Vec2 away = directions[Random::Range(0, static_cast<int>(std::size(directions)))] * Vec2(Screen::Size());
    // The offset is added in pixels and then converted, because the canvas may use other units. On
    // a 1000 by 2000 screen, direction (1, -1) shifts the start by (1000, -2000).
    Owner()->SetPosition(Canvas::ScreenToWorld(Owner(), Canvas::ScreenPosition(Owner()) + away));
    FlyToLocal(Vec2(0), arrivalTime);
}

void LetterCellBumblebeeItem::FlyTo(const GameObject* target, float time, Callback callback)
{
    // Both positions are in the world space of the bee's own canvas, so their x values can be
    // compared. Without a position the bee keeps its side.
    if (Vec2 position; TryGetPositionForTargetTransform(target, Owner(), position))
        LookToSide(position.x >= Owner()->Position().x, true);
    BaseLetterCellItem::FlyTo(target, time, std::move(callback));
}

void LetterCellBumblebeeItem::FlyToLocal(Vec2 targetPosition, float time, Callback callback)
{
    LookToSide(targetPosition.x >= Owner()->LocalPosition().x, true);
    BaseLetterCellItem::FlyToLocal(targetPosition, time, std::move(callback));
}

void LetterCellBumblebeeItem::Bind(Fields& fields)
{
    BaseLetterCellItem::Bind(fields);
    fields.Required("bumblebee", _bumblebeeRectTransform);
}
} // namespace VELKO::Board
