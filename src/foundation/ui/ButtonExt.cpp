/*
 * Extends the plain button with three optional settings and, after the base class has handled a
 * click, writes a log line for each setting that is on.
 */
#include "foundation/ui/ButtonExt.h"

#include "app/sound/ESound.h"
#include "app/vibration/VibrationManager.h"

namespace VELKO
{
REGISTER_COMPONENT(ButtonExt);

void ButtonExt::Bind(Fields& fields)
{
    Button::Bind(fields);
    fields.Optional("impactType", impactType);
    fields.Optional("playClickSound", PlayClickSound);
    fields.Optional("playCloseSound", PlayCloseSound);
}

void ButtonExt::OnPointerClick(const PointerEvent& event)
{
    Button::OnPointerClick(event);
    // Checked after the base call, so a button that became non-interactable during the click logs
    // nothing.
    if (!Interactable())
        return;
    if (impactType != App::EVibrationMode::None)
        Log::Warning("ButtonExt->Vibration: {} -> {}", Owner()->Name(), impactType);
    if (PlayClickSound)
        Log::Warning("ButtonExt->Sound: {} -> {}", Owner()->Name(), App::ESound::button_click);
    if (PlayCloseSound)
        Log::Warning("ButtonExt->Sound: {} -> {}", Owner()->Name(), App::ESound::button_close_click);
}
} // namespace VELKO
