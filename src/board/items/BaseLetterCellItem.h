#pragma once

#include "engine/Engine.h"
#include "foundation/vocabulary/ECellItemId.h"

namespace VELKO::Board
{
/// A small picture that sits on a closed cell until its letter opens.
class BaseLetterCellItem : public Component
{
public:
    using Callback = std::function<void(BaseLetterCellItem*)>;

    /// Where `positionTransform` shows on screen, as a world position of the canvas that `targetTransform` is on.
    /// False when either is missing or on no canvas.
    static bool TryGetPositionForTargetTransform(const GameObject* positionTransform, const GameObject* targetTransform,
                                                 Vec2& position);

    ECellItemId SpecialItemId() const { return _specialItemId; }

    /// Keeps the item's place on screen; `withSize` then makes it fill the parent.
    virtual void SetParent(GameObject* parent, bool withSize);
    /// Fills the parent, or else keeps the size that the item has on screen.
    virtual void ResetSize(bool fit);
    virtual void Show(bool animated);
    void Hide(bool animated, Callback callback = nullptr);
    virtual void FlyTo(const GameObject* target, float time, Callback callback = nullptr);
    virtual void FlyToLocal(Vec2 targetPosition, float time, Callback callback = nullptr);

    void Bind(Fields& fields) override;

protected:
    virtual void BeforeFly() {}
    virtual void AfterFly() {}

    Ref<CanvasGroup> _canvasGroup;
    Tween _alphaSequence;

private:
    void Fly(Tween flight, Callback callback);

    ECellItemId _specialItemId = ECellItemId::PRESENT_BOX;
    Tween _flight;
};
} // namespace VELKO::Board
