/*
 * Plays a ripple by sampling curves at the elapsed share of the duration, writing scale and alpha
 * to the object and keeping the displacement for others to read.
 */
#include "foundation/effects/Wave.h"

namespace VELKO::DisplacementEffect
{
REGISTER_COMPONENT(Wave);

void Wave::Bind(Fields& fields)
{
    fields.Optional("duration", _duration);
    fields.Required("scaleProgress", _scaleProgress);
    fields.Optional("scalePower", _scalePower);
    fields.Optional("propertyProgress", _propertyProgress);
    fields.Optional("propertyPower", _propertyPower);
    fields.Required("alphaProgress", _alphaProgress);
    fields.Optional("isLoop", _isLoop);
}

void Wave::LateUpdate()
{
    // Tested before sampling, so a wave that doesn't loop holds its last frame until OnEnable sets
    // the time to zero, and a zero duration never reaches the division.
    if (_elapsedTime >= _duration)
    {
        if (_isLoop)
            _elapsedTime = 0;
        return;
    }
    const float progress = _elapsedTime / _duration;
    const Vec2 scale = _scaleProgress.Evaluate(progress) * _scalePower;
    Owner()->SetLocalScale(scale);
    // Divided by the horizontal scale: 0.5 at scale 2 gives 0.25, and a zero scale gives 0.
    _displacementPower = scale.x != 0 ? _propertyProgress.Evaluate(progress) * _propertyPower / scale.x : 0;
    if (_renderer)
        _renderer->SetAlpha(_alphaProgress.Evaluate(progress));
    _elapsedTime += Time::DeltaTime();
}
} // namespace VELKO::DisplacementEffect
