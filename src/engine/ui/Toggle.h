#pragma once

#include "engine/ui/Selectable.h"

namespace VELKO
{
class ToggleGroup;

/// A switch that a tap flips. It shows one object while on and, optionally, another while off.
class Toggle : public Selectable
{
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return _on; }
    void SetOn(bool on, bool notify = true);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void ShowMarks();

    Ref<GameObject> _mark;
    Ref<GameObject> _offMark;
    bool _on = false;
};

/// At most one of the toggles below this object is on.
class ToggleGroup : public Component
{
public:
    /// Whether a tap may switch off the one that is on.
    bool AllowsSwitchOff() const { return _allowSwitchOff; }
    void SwitchOffAllBut(const Toggle* chosen, bool notify);

    void Bind(Fields& fields) override;

private:
    bool _allowSwitchOff = false;
};
} // namespace VELKO
