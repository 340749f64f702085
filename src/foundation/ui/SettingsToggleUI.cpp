/*
 * Shows a setting by scaling its mark to 1 or 0. A click only calls the owner's callback; the mark
 * changes when the owner answers with SetStatus.
 */
#include "foundation/ui/SettingsToggleUI.h"

namespace VELKO
{
REGISTER_COMPONENT(SettingsToggleUI);

void SettingsToggleUI::SetStatus(bool status, bool animated)
{
    // A running animation would otherwise go on and overwrite the new scale.
    _sequence.Kill();
    const float scale = status ? 1 : 0;
    if (!animated)
        return _toggleImage->SetLocalScale(scale);
    _sequence = Sequence(this).Append(Tweens::Scale(_toggleImage, scale, _tScale));
    // Only switching on ends with a punch, which makes 0.2 seconds in all with the default times.
    if (status)
        _sequence.Append(Tweens::PunchScale(_toggleImage, Vec2(_strength), _tpunch, _vibro, _elsatic));
}

void SettingsToggleUI::Bind(Fields& fields)
{
    fields.Required("button", _button);
    fields.Required("toggleImage", _toggleImage);
    fields.Optional("elasticity", _elsatic);
    fields.Optional("vibrato", _vibro);
    fields.Optional("scaleTime", _tScale);
    fields.Optional("punchTime", _tpunch);
    fields.Optional("strength", _strength);
}

void SettingsToggleUI::OnCreate()
{
    _button->onClick.Add(this, &SettingsToggleUI::OnButtonClick);
}
} // namespace VELKO
