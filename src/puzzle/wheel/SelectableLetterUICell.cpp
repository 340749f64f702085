/*
 * Places a letter on the wheel's circle, accepts touches within a radius of its centre and passes
 * them on as events that carry the cell. The animator is switched on to play and off again by its
 * "finish" event. A cell can be initialized again for another letter, which drops its enter, down
 * and exit listeners, so these must be added after Initialize.
 */
#include "puzzle/wheel/SelectableLetterUICell.h"

namespace VELKO::Words
{
REGISTER_COMPONENT(SelectableLetterUICell);

namespace
{
constexpr float TiltRange = 30;
constexpr float SelectStartScale = 0.6f;
constexpr float SelectTime = 0.16f;
constexpr float DeselectTime = 0.12f;
} // namespace

void SelectableLetterUICell::Bind(Fields& fields)
{
    ILetterObject::Bind(fields);
    fields.Required("animator", _animator);
    fields.Required("animatorEventReceiver", _animatorEventReceiver);
    fields.Required("raycastRadius", _raycastRadius);
    fields.Optional("selection", _selection);
    fields.Optional("prt", _pointMarker);
    fields.Optional("rrt", _radiusMarker);
}

void SelectableLetterUICell::OnCreate()
{
    _animatorEventReceiver->onEvent.Add(this, &SelectableLetterUICell::OnAnimatorEventHandler);
    _animator->SetEnabled(false);
    // The size is a diameter: a radius of 50 gives a marker 100 wide.
    if (_radiusMarker)
        _radiusMarker->SetSize(Vec2(2 * _raycastRadius));
}

void SelectableLetterUICell::Initialize(Sprite sprite, char16_t letter, int radius, int index, int itemsCount)
{
    _letterImage->SetSprite(sprite);
    _letter = letter;
    // The float 360 keeps the division from being a whole-number one: slot 2 of 5 lies at 360 * 2
    // / 5 = 144 degrees. The count must not be 0.
    Owner()->SetLocalPosition(Rotated({radius, 0}, 360.f * index / itemsCount));
    Owner()->SetRotation((Random::Value() - 0.5f) * TiltRange);
    Owner()->SetName(ToUtf8(letter));
    onPointerEnterEvent.Clear();
    onPointerDownEvent.Clear();
    onPointerExitEvent.Clear();
    Owner()->SetActive(true);
}

void SelectableLetterUICell::SetAppearAnimation(bool appear)
{
    // Only appearing wakes the animator; clearing the flag leaves a sleeping one asleep.
    if (appear)
        _animator->SetEnabled(true);
    _animator->SetBool("bAppearTable", appear);
}

void SelectableLetterUICell::SetMatchAnimation(bool match)
{
    _animator->SetEnabled(true);
    _animator->SetTrigger(match ? "tMatch" : "tNotMatch");
}

void SelectableLetterUICell::SetSelected(bool selected)
{
    if (!_selection)
        return;
    // A quick select and deselect would otherwise leave two tweens scaling the disc at once.
    Tweens::Kill(_selection);
    if (selected)
    {
        // Most of the disc is there at once, so that the touch is answered in its own frame.
        _selection->SetLocalScale(SelectStartScale);
        Tweens::Scale(_selection, 1, SelectTime).SetEase(Ease::OutBack);
    }
    else
        Tweens::Scale(_selection, 0, DeselectTime).SetEase(Ease::InQuad);
}

void SelectableLetterUICell::OnAnimatorEventHandler(const std::string& param)
{
    if (param == "finish")
        _animator->SetEnabled(false);
}

void SelectableLetterUICell::OnPointerDown(const PointerEvent&)
{
    // A press also counts as entering, so the first letter is taken without the finger moving onto
    // it. Listeners of the press run before those of the entry.
    onFirstLetterPointerDown();
    onPointerDownEvent(this);
    onPointerEnterEvent(this);
}

void SelectableLetterUICell::OnPointerEnter(const PointerEvent&)
{
    onPointerEnterEvent(this);
}

void SelectableLetterUICell::OnPointerExit(const PointerEvent&)
{
    onPointerExitEvent(this);
}

bool SelectableLetterUICell::IsRaycastLocationValid(Vec2 screenPoint, Camera*)
{
    const Vec2 point = Canvas::ScreenToLocal(Owner(), screenPoint);
    if (_pointMarker && _pointMarker->ActiveSelf())
        _pointMarker->SetLocalPosition(point);
    // Compares squares and so needs no root: with a radius of 50, the point (30, 30) gives 1800 <
    // 2500 and hits, while (40, 40) gives 3200 and misses.
    return Dot(point, point) < _raycastRadius * _raycastRadius;
}
} // namespace VELKO::Words
