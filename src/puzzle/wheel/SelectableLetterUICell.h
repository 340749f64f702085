#pragma once

#include "foundation/effects/AnimatorEventReceiver.h"
#include "puzzle/wheel/ILetterObject.h"

namespace VELKO::Words
{
/// One touchable letter of the wheel.
/// Fields: letterImage, animator, animatorEventReceiver, raycastRadius; selection, the disc behind a chosen letter;
/// prt and rrt, markers of the last point tested and of the hit area.
class SelectableLetterUICell : public ILetterObject, public IPointerHandler, public IHitFilter
{
public:
    /// Takes slot `index` of `itemsCount`; slot 0 is right of the centre and the others follow anticlockwise.
    void Initialize(Sprite sprite, char16_t letter, int radius, int index, int itemsCount);
    char16_t Letter() const override { return _letter; }

    void SetAppearAnimation(bool appear);
    void SetMatchAnimation(bool match);
    void SetSelected(bool selected) override;

    Event<ILetterObject*> onPointerEnterEvent;
    Event<ILetterObject*> onPointerDownEvent;
    Event<ILetterObject*> onPointerExitEvent;
    Event<> onFirstLetterPointerDown;

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    bool IsRaycastLocationValid(Vec2 screenPoint, Camera* camera) override;

private:
    void OnAnimatorEventHandler(const std::string& param);

    Ref<Animator> _animator;
    Ref<AnimatorEventReceiver> _animatorEventReceiver;
    Ref<GameObject> _selection;
    Ref<GameObject> _pointMarker;
    Ref<GameObject> _radiusMarker;
    float _raycastRadius = 0;
    char16_t _letter = 0;
};
} // namespace VELKO::Words
