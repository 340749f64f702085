#pragma once

#include "engine/ui/Selectable.h"

namespace VELKO
{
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
} // namespace VELKO
