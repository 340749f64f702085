/*
 * Switches a panel's canvas and object together.
 */
#include "modes/level_start/BaseLevelStartInfoUI.h"

namespace VELKO::Modes
{
void BaseLevelStartInfoUI::Bind(Fields& fields)
{
    fields.Optional("object", _object);
    fields.Optional("canvas", _canvas);
}

void BaseLevelStartInfoUI::SetShown(bool shown)
{
    // Both fields are optional, so each is tested before use.
    if (_canvas)
        _canvas->SetEnabled(shown);
    if (_object)
        _object->SetActive(shown);
}
} // namespace VELKO::Modes
