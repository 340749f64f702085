/*
 * Draws one point of the level strip and supplies the tweens that colour and pulse it.
 */
#include "modes/level_start/LevelCirclePointUI.h"

namespace VELKO::Modes
{
REGISTER_COMPONENT(LevelCirclePointUI);

void LevelCirclePointUI::SetCurrentLevel(bool current)
{
    // The effect plays whenever it is active, also when the point is switched on only later.
    _currentLevelEffect->Owner()->SetActive(current);
}

void LevelCirclePointUI::SetColor(Color color)
{
    _image->SetColor(color);
    // Hides the pulse, so that one left from an earlier animation does not cover the new colour.
    _pulseImage->SetAlpha(0);
}

Tween LevelCirclePointUI::DOPulseFade(float value, float duration)
{
    // Set before the tween is made, so that a repeated pulse fades in from nothing instead of from
    // its last value.
    _pulseImage->SetAlpha(0);
    return Tweens::Fade(_pulseImage, value, duration);
}

Tween LevelCirclePointUI::DOPulseScale(float size, float duration)
{
    _pulseImage->Owner()->SetLocalScale(0);
    return Tweens::Scale(_pulseImage->Owner(), size, duration);
}

void LevelCirclePointUI::Bind(Fields& fields)
{
    fields.Required("image", _image);
    fields.Required("pulseImage", _pulseImage);
    fields.Required("text", _text);
    fields.Required("currentLevelEffect", _currentLevelEffect);
    fields.Required("presentImage", _presentImage);
    // Without this field the point counts as having no reward.
    fields.Optional("withReward", _withReward);
}
} // namespace VELKO::Modes
