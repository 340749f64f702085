/*
 * Shows, hides, moves and reparents a cell's picture, converting positions through the screen when
 * two objects are on different canvases. Fading and flying have a tween each, so the two can
 * overlap, and starting a new one of either sort kills the one before it. Both ways of flying end
 * in Fly, which puts the BeforeFly and AfterFly hooks of derived classes around the movement.
 */
#include "board/items/BaseLetterCellItem.h"

namespace VELKO::Board
{
namespace
{
constexpr float FadeTime = 0.5f;
constexpr float JumpHeight = 0.1f;
} // namespace

bool BaseLetterCellItem::TryGetPositionForTargetTransform(const GameObject* positionTransform,
                                                          const GameObject* targetTransform, Vec2& position)
{
    // The output is written even on failure: zero for a missing object, the unconverted position
    // for a missing canvas. It means something only when the result is true.
    position = Vec2(0);
    if (!positionTransform || !targetTransform)
        return false;
    position = positionTransform->Position();
    const Canvas* from = Canvas::RootOf(positionTransform);
    const Canvas* to = Canvas::RootOf(targetTransform);
    if (!from || !to)
        return false;
    if (from != to)
        position = Canvas::ScreenToWorld(targetTransform, Canvas::ScreenPosition(positionTransform));
    return true;
}

void BaseLetterCellItem::SetParent(GameObject* parent, bool withSize)
{
    Vec2 position;
    if (!TryGetPositionForTargetTransform(Owner(), parent, position))
        return;
    // The screen size and the position above are taken before the parent changes, since the new
    // parent's scale would alter both. If no position can be found, the item stays under its old
    // parent.
    const Vec2 screenSize = Canvas::ScreenRect(Owner()).size;
    _flight.Kill();
    Owner()->SetParent(parent);
    Owner()->SetLocalScale(1);
    // Subtracting the converted origin leaves a pure length. If the origin maps to (-50, -50) and
    // a size of (20, 20) maps to (-40, -40), the result is (10, 10).
    Owner()->SetSize(Canvas::ScreenToLocal(parent, screenSize) - Canvas::ScreenToLocal(parent, Vec2(0)));
    Owner()->SetPosition(position);
    ResetSize(withSize);
}

void BaseLetterCellItem::ResetSize(bool fit)
{
    GameObject* item = Owner();
    if (fit)
        return item->Stretch();
    const Vec2 position = item->LocalPosition();
    // The scale is folded into the size, so 100 at scale 0.5 becomes 50 at scale 1 and looks the
    // same.
    const Vec2 size = item->Size() * item->LocalScale();
    item->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    item->SetLocalScale(1);
    item->SetSizeDelta(size);
    item->SetLocalPosition(position);
}

void BaseLetterCellItem::Show(bool animated)
{
    _alphaSequence.Kill();
    Owner()->SetActive(true);
    _canvasGroup->SetAlpha(animated ? 0 : 1);
    if (animated)
        _alphaSequence = Tweens::Fade(_canvasGroup, 1, FadeTime);
}

void BaseLetterCellItem::Hide(bool animated, Callback callback)
{
    const auto finish = [this, callback = std::move(callback)]
    {
        Owner()->SetActive(false);
        Invoke(callback, this);
    };
    _alphaSequence.Kill();
    // An item that is already transparent has nothing to fade, so it finishes at once and its
    // callback does not wait.
    if (animated && _canvasGroup->Alpha() > 0)
        _alphaSequence = Tweens::Fade(_canvasGroup, 0, FadeTime).OnComplete(finish);
    else
        finish();
}

void BaseLetterCellItem::FlyTo(const GameObject* target, float time, Callback callback)
{
    Vec2 position;
    // The callback runs even when there is no way to the target, so whoever waits for the flight
    // can go on. The flight hooks are skipped then.
    if (!TryGetPositionForTargetTransform(target, Owner(), position))
        return Invoke(std::move(callback), this);
    Fly(Tweens::Jump(Owner(), position, JumpHeight, 1, time), std::move(callback));
}

void BaseLetterCellItem::FlyToLocal(Vec2 targetPosition, float time, Callback callback)
{
    const auto step = [this, start = Owner()->LocalPosition(), targetPosition](float progress)
    {
        // A parabola that is zero at both ends: progress 0.25 lifts by 0.075 and progress 0.5 by
        // the full 0.1.
        const Vec2 lift(0, JumpHeight * 4 * progress * (1 - progress));
        Owner()->SetLocalPosition(Lerp(start, targetPosition, progress) + lift);
    };
    Fly(Tweens::Number(this, 0, 1, time, step), std::move(callback));
}

void BaseLetterCellItem::Fly(Tween flight, Callback callback)
{
    _flight.Kill();
    BeforeFly();
    _flight = flight.SetEase(Ease::InOutSine)
                  .OnComplete(
                      [this, callback = std::move(callback)]
                      {
                          // The hook runs before the callback, so the callback finds the item with
                          // its flight already wrapped up.
                          AfterFly();
                          Invoke(callback, this);
                      });
}

void BaseLetterCellItem::Bind(Fields& fields)
{
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("specialItemId", _specialItemId);
}
} // namespace VELKO::Board
