/*
 * Derives a look from the own flag, a held press and whether the pointer is inside, then shows it
 * as grey and as a springy shrink. RefreshState picks the state and ShowState applies it. From a
 * press on, StepDip takes the shrink off at the start of a frame and advances the spring, and
 * ApplyDip puts it back at the end. Both stay registered after the release until the spring has
 * come to rest.
 */
#include "engine/ui/Selectable.h"

#include "engine/Runtime.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace VELKO
{
REGISTER_COMPONENT(Selectable);

namespace
{
/// Canvas units by which a widget's longer side shrinks at most.
constexpr float LargestDip = 36;
/// A widget this large both ways is a backdrop or a page, which must not move.
constexpr float BackdropSize = 800;
/// How much of the dip shows in the very frame of the press.
constexpr float FirstDip = 0.5f;
constexpr float SpringStiffness = 700;
constexpr float SpringDamping = 26;
// Long frames are split into steps of this length, at most about twelve, so that the stiff spring
// stays stable.
constexpr float SpringStep = 1.0f / 120;
constexpr float LongestFrame = 0.1f;
constexpr float RestTolerance = 0.02f;
} // namespace

void Selectable::SetInteractable(bool interactable)
{
    if (std::exchange(_interactable, interactable) != interactable)
        RefreshState(false);
}

bool Selectable::IsInteractable() const
{
    return _interactable && CanvasGroup::AllowsInteraction(Owner());
}

void Selectable::ShowState(ESelectionState state, bool instant)
{
    _state = state;
    ShowGrey(state == ESelectionState::Disabled ? _disabledGrey : 0);
    if (instant || !IsActiveAndEnabled())
    {
        RemoveDip();
        _dip = _dipSpeed = 0;
    }
    else if (state == ESelectionState::Pressed)
    {
        // Starting halfway makes even a very short tap visible; a deeper dip that is still
        // springing back is kept.
        _dip = std::max(_dip, FirstDip);
        Runtime::frameStarted.Add(this, &Selectable::StepDip);
        Runtime::frameEnded.Add(this, &Selectable::ApplyDip);
    }
}

void Selectable::Bind(Fields& fields)
{
    fields.Optional("interactable", _interactable);
    fields.Optional("pressScale", _pressScale);
    fields.Optional("disabledGrey", _disabledGrey);
}

void Selectable::OnEnable()
{
    RefreshState(true);
}

void Selectable::OnDisable()
{
    _held = false;
    RefreshState(true);
}

void Selectable::OnPointerDown(const PointerEvent&)
{
    // A press that starts while interaction is barred is not held, so sliding back in later shows
    // no dip.
    _held = _pointerInside = IsInteractable();
    RefreshState(false);
}

void Selectable::OnPointerUp(const PointerEvent&)
{
    _held = false;
    RefreshState(false);
}

void Selectable::OnPointerEnter(const PointerEvent&)
{
    _pointerInside = true;
    RefreshState(false);
}

void Selectable::OnPointerExit(const PointerEvent&)
{
    // The press stays held, so the widget dips again when the pointer returns.
    _pointerInside = false;
    RefreshState(false);
}

void Selectable::RefreshState(bool instant)
{
    ESelectionState state = _held && _pointerInside ? ESelectionState::Pressed : ESelectionState::Normal;
    // Looks at the own flag alone: a canvas group that bars interaction does not turn the widget
    // grey.
    if (!_interactable)
        state = ESelectionState::Disabled;
    if (state != _state || instant)
        ShowState(state, instant);
}

void Selectable::ShowGrey(float amount)
{
    if (std::exchange(_grey, amount) == amount)
        return;
    for (Graphic* graphic : Owner()->GetComponentsInChildren<Graphic>(true))
        if (graphic->Owner()->GetComponentInParent<Selectable>() == this)
            graphic->SetGreyscale(amount);
}

void Selectable::StepDip(float seconds)
{
    RemoveDip();
    const float target = _state == ESelectionState::Pressed ? 1 : 0;
    for (float left = std::min(seconds, LongestFrame); left > 0; left -= SpringStep)
    {
        const float step = std::min(left, SpringStep);
        // Damping of 26 is about half the critical 2 * sqrt(700), or 53, so the dip swings past
        // its target.
        _dipSpeed += (SpringStiffness * (target - _dip) - SpringDamping * _dipSpeed) * step;
        _dip += _dipSpeed * step;
    }
    // Speed counts too, because the spring passes through 0 at its fastest.
    if (target == 0 && std::abs(_dip) < RestTolerance && std::abs(_dipSpeed) < RestTolerance * SpringDamping)
    {
        _dip = _dipSpeed = 0;
        Runtime::frameStarted.Remove(this, &Selectable::StepDip);
        Runtime::frameEnded.Remove(this, &Selectable::ApplyDip);
    }
}

void Selectable::ApplyDip()
{
    // Without this, the dipped scale would be taken for the rest scale and the widget would shrink
    // further at each call.
    RemoveDip();
    _restScale = Owner()->LocalScale();
    _dippedScale = *_restScale * (1 - _dip * DeepestDip());
    Owner()->SetLocalScale(_dippedScale);
}

void Selectable::RemoveDip()
{
    // A scale that was set between frames stands.
    if (_restScale && Owner()->LocalScale() == _dippedScale)
        Owner()->SetLocalScale(*_restScale);
    _restScale.reset();
}

float Selectable::DeepestDip() const
{
    const Vec2 size = Owner()->Size();
    if (std::min(size.x, size.y) >= BackdropSize)
        return 0;
    // With a press scale of 0.93, a widget 200 long shrinks by 7%, but one 900 long by only 36 /
    // 900, or 4%.
    return std::min(1 - _pressScale, LargestDip / std::max({size.x, size.y, 1.0f}));
}
} // namespace VELKO
