#pragma once

#include "engine/Engine.h"

namespace VELKO::Modes
{
/// One point in the strip of levels that a level's start shows.
///
/// Fields: image, text, pulseImage, withReward, currentLevelEffect, presentImage.
class LevelCirclePointUI : public Component
{
public:
    bool WithReward() const { return _withReward; }

    void SetCurrentLevel(bool current);
    void SetCurrentLevelTrueButton() { SetCurrentLevel(true); }
    void SetColor(Color color);
    void SetTextColor(Color color) { _text->SetColor(color); }
    void SetId(int id) { _text->SetNumber(id); }
    void SetScale(float scale) { Owner()->SetLocalScale(scale); }
    void SetActive(bool status) { Owner()->SetActive(status); }
    void SetPresent(bool state) { _presentImage->SetActive(state); }

    Tween DOColor(Color color, float duration) { return Tweens::Tint(_image, color, duration); }
    Tween DOTextColor(Color color, float duration) { return Tweens::Tint(_text, color, duration); }
    /// These two start from nothing.
    Tween DOPulseFade(float value, float duration);
    Tween DOPulseScale(float size, float duration);

    void Bind(Fields& fields) override;

private:
    Ref<Image> _image;
    Ref<Image> _pulseImage;
    Ref<Text> _text;
    bool _withReward = false;
    Ref<ParticleSystem> _currentLevelEffect;
    Ref<GameObject> _presentImage;
};
} // namespace VELKO::Modes
