#pragma once

#include "engine/Engine.h"

namespace VELKO
{
/// Takes its look from a MultiButton and ignores the pointer itself.
class MultiButtonTarget : public Selectable
{
public:
    void OnPointerDown(const PointerEvent&) override {}
    void OnPointerUp(const PointerEvent&) override {}
    void OnPointerEnter(const PointerEvent&) override {}
    void OnPointerExit(const PointerEvent&) override {}
};

/// A button that passes its pressed and disabled looks on to other objects. Field: targets.
class MultiButton : public Button
{
public:
    void ShowState(ESelectionState state, bool instant) override;
    void Bind(Fields& fields) override;

private:
    std::vector<Ref<MultiButtonTarget>> _targetGraphics;
};
} // namespace VELKO
