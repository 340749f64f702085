/*
 * Keeps an on/off flag, flips it on a click and switches the two mark objects to match.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

namespace VELKO
{
REGISTER_COMPONENT(Toggle);

void Toggle::SetOn(bool on, bool notify)
{
    // An unchanged value raises nothing, so a listener may set the value it was just given without
    // looping.
    if (on == _on)
        return;
    _on = on;
    ShowMarks();
    if (notify)
        onValueChanged(on);
}

void Toggle::Bind(Fields& fields)
{
    Selectable::Bind(fields);
    fields.Optional("on", _on);
    fields.Optional("mark", _mark);
    fields.Optional("offMark", _offMark);
}

void Toggle::OnCreate()
{
    ShowMarks();
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable())
        SetOn(!_on);
}

void Toggle::ShowMarks()
{
    if (_mark)
        _mark->SetActive(_on);
    if (_offMark)
        _offMark->SetActive(!_on);
}
} // namespace VELKO
