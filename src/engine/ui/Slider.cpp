/*
 * Keeps a value between two bounds and shows it by the length of a fill and the place of a handle.
 * A touch runs from the grip through SlideTo to SetValue, which code calls as well; it stores the
 * value, updates the look and only then tells listeners. Bind must come before OnCreate, which
 * decides whether there is a grip at all.
 */
#include "engine/ui/Slider.h"

#include "engine/input/Pointer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace VELKO
{
REGISTER_COMPONENT(Slider);

namespace
{
/// Apart from the slider, so that a plain bar leaves taps and drags to the button or the list around it.
class SliderGrip : public Component, public IPointerHandler, public IDragHandler
{
public:
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override
    {
        if (auto* slider = GetComponent<Slider>(); slider->IsEnabled() && CanvasGroup::AllowsInteraction(Owner()))
            slider->SlideTo(event.position);
    }
};
} // namespace

void Slider::SetValue(float value, bool notify)
{
    // Clamping comes last, so the bounds win over rounding. NaN becomes the minimum, as it equals
    // nothing and would count as a change at each call.
    value = std::isnan(value) ? _min : Clamp(_wholeNumbers ? std::round(value) : value, _min, _max);
    const bool changed = std::exchange(_value, value) != value;
    ShowValue();
    if (changed && notify)
        onValueChanged(value);
}

void Slider::SlideTo(Vec2 screenPoint)
{
    const int axis = _vertical ? 1 : 0;
    // The handle's anchors are fractions of its parent, so the point is measured there too.
    const GameObject* track = _handle ? _handle->Parent() : Owner();
    const Rect rect = track->LocalRect();
    SetNormalizedValue(
        InverseLerp(rect.Min()[axis], rect.Max()[axis], Canvas::ScreenToLocal(track, screenPoint)[axis]));
}

void Slider::Bind(Fields& fields)
{
    fields.Optional("fill", _fill);
    fields.Optional("handle", _handle);
    fields.Optional("min", _min);
    fields.Optional("max", _max);
    fields.Optional("value", _value);
    fields.Optional("vertical", _vertical);
    fields.Optional("wholeNumbers", _wholeNumbers);
    fields.Optional("interactable", _interactable);
}

void Slider::OnCreate()
{
    if (_interactable)
        Owner()->AddComponent<SliderGrip>();
    ShowValue();
}

void Slider::ShowValue()
{
    if (_fill)
        ShowFill(NormalizedValue());
    if (_handle)
    {
        const int axis = _vertical ? 1 : 0;
        Vec2 anchorMin = _handle->AnchorMin();
        Vec2 anchorMax = _handle->AnchorMax();
        anchorMin[axis] = anchorMax[axis] = NormalizedValue();
        _handle->SetAnchors(anchorMin, anchorMax);
    }
}

void Slider::ShowFill(float fraction)
{
    const int axis = _vertical ? 1 : 0;
    const Vec2 offsetMin = _fill->OffsetMin();
    Vec2 offsetMax = _fill->OffsetMax();
    // Kept from the first call, since the offset is overwritten below.
    if (!_fullOffset)
        _fullOffset = offsetMax[axis];
    const float thickness = std::max(_fill->Size()[1 - axis], 0.0f);
    // In a parent 200 long, a fill 20 thick with zero offsets gets anchor 100 plus offset 10 at
    // one half, so it is 110 long. It runs from 20 near empty to 200 when full.
    offsetMax[axis] = Lerp(offsetMin[axis] + thickness, *_fullOffset, fraction);

    Vec2 anchorMax = _fill->AnchorMax();
    anchorMax[axis] = fraction;
    _fill->SetAnchors(_fill->AnchorMin(), anchorMax);
    _fill->SetOffsets(offsetMin, offsetMax);
    // An empty bar would still show a piece as long as it is thick.
    _fill->SetActive(fraction > 0);
}
} // namespace VELKO
