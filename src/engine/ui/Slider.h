#pragma once

#include "engine/scene/GameObject.h"

namespace VELKO
{
/// A progress bar, which the player can drag when it is made interactable. The fill is an object stretched over its
/// parent, which the bar shortens; it never gets shorter than it is thick, so that round ends stay round.
class Slider : public Component
{
public:
    Event<float> onValueChanged;

    float Value() const { return _value; }
    void SetValue(float value, bool notify = true);
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    float NormalizedValue() const { return InverseLerp(_min, _max, _value); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(_min, _max, fraction)); }
    /// Takes the value that lies under a point of the screen.
    void SlideTo(Vec2 screenPoint);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void ShowValue();
    void ShowFill(float fraction);

    Ref<GameObject> _fill;
    Ref<GameObject> _handle;
    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _vertical = false;
    bool _wholeNumbers = false;
    bool _interactable = false;
    /// The fill's far edge, from its anchor, when the bar is full.
    std::optional<float> _fullOffset;
};
} // namespace VELKO
