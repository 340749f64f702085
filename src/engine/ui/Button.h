#pragma once

#include "engine/ui/Selectable.h"

namespace VELKO
{
/// Reports taps on the graphics of its object and of those below it.
class Button : public Selectable
{
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
};
} // namespace VELKO
