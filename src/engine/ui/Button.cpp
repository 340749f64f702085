/*
 * Raises onClick for a click while the button is active, enabled and interactable.
 */
#include "engine/ui/Button.h"

namespace VELKO
{
REGISTER_COMPONENT(Button);

void Button::OnPointerClick(const PointerEvent&)
{
    if (IsActiveAndEnabled() && IsInteractable())
        onClick();
}
} // namespace VELKO
