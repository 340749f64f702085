#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

namespace VELKO
{
REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void Toggle::SetOn(bool on, bool notify)
{
    if (on == _on)
        return;
    _on = on;
    ShowMarks();
    if (auto* group = Owner()->GetComponentInParent<ToggleGroup>(); group && on)
        group->SwitchOffAllBut(this, notify);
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
    const auto* group = Owner()->GetComponentInParent<ToggleGroup>();
    const bool mustStayOn = _on && group && !group->AllowsSwitchOff();
    if (IsInteractable() && !mustStayOn)
        SetOn(!_on);
}

void Toggle::ShowMarks()
{
    if (_mark)
        _mark->SetActive(_on);
    if (_offMark)
        _offMark->SetActive(!_on);
}

void ToggleGroup::SwitchOffAllBut(const Toggle* chosen, bool notify)
{
    for (Toggle* toggle : Owner()->GetComponentsInChildren<Toggle>(true))
        if (toggle != chosen)
            toggle->SetOn(false, notify);
}

void ToggleGroup::Bind(Fields& fields)
{
    fields.Optional("allowSwitchOff", _allowSwitchOff);
}
} // namespace VELKO
