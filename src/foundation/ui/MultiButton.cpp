/*
 * Lets several objects follow the look of one button: each state change is applied to the button,
 * then passed to every target that is not null.
 */
#include "foundation/ui/MultiButton.h"

namespace VELKO
{
REGISTER_COMPONENT(MultiButton);
REGISTER_COMPONENT(MultiButtonTarget);

void MultiButton::ShowState(ESelectionState state, bool instant)
{
    Button::ShowState(state, instant);
    for (MultiButtonTarget* target : _targetGraphics)
        if (target)
        {
            target->SetInteractable(Interactable());
            target->ShowState(state, instant);
        }
}

void MultiButton::Bind(Fields& fields)
{
    Button::Bind(fields);
    fields.Optional("targets", _targetGraphics);
}
} // namespace VELKO
