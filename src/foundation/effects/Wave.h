#pragma once

#include "engine/Engine.h"

namespace VELKO::DisplacementEffect
{
/// A ripple on the graphic of its object: curves over its duration give the scale, the alpha and the displacement.
class Wave : public Component
{
public:
    static constexpr const char* SHADER_PROPERRTY_DISPLACEMENT_POWER = "_DisplacementPower";

    /// How strongly the ripple displaces what lies behind it, for a graphic that can.
    float DisplacementPower() const { return _displacementPower; }

    void Bind(Fields& fields) override;
    void OnEnable() override { _elapsedTime = 0; }
    void Start() override { _renderer = GetComponent<Graphic>(); }
    void LateUpdate() override;

private:
    Ref<Graphic> _renderer;
    float _duration = 1;
    AnimationCurve _scaleProgress;
    Vec2 _scalePower{1};
    AnimationCurve _propertyProgress;
    float _propertyPower = 0;
    AnimationCurve _alphaProgress;
    bool _isLoop = false;
    float _elapsedTime = 0;
    float _displacementPower = 0;
};
} // namespace VELKO::DisplacementEffect
