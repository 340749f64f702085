/*
 * Each late update, the base reads the scale from the bound camera's scaler, or takes 1, and
 * passes it to Follow. One follower turns a fraction of the view plus a scaled offset into a world
 * position, the other resizes its own canvas. Without a camera nothing changes.
 */
#include "foundation/scaling/CameraAnchor.h"

#include "foundation/scaling/CameraScaler.h"

namespace VELKO::MultiResolution2D
{
REGISTER_COMPONENT(CameraAnchor);
REGISTER_COMPONENT(CanvasCameraAnchor);

void CameraFollower::Bind(Fields& fields)
{
    fields.Optional("renderCamera", _renderCamera);
}

void CameraFollower::LateUpdate()
{
    if (!_renderCamera)
        return;
    const auto* scaler = _renderCamera->GetComponent<CameraScaler>();
    Follow(*_renderCamera, scaler ? scaler->ActiveScale() : 1);
}

void CameraAnchor::Bind(Fields& fields)
{
    CameraFollower::Bind(fields);
    fields.Optional("anchorPoint", _anchorPoint);
    fields.Optional("offset", _offset);
    // Goes through the setter so that a bound point is clamped to 0..1 as well.
    SetAnchorPoint(_anchorPoint);
}

void CameraAnchor::Follow(const Camera& camera, float activeScale)
{
    Owner()->SetPosition(camera.ScreenToWorld(camera.PixelSize() * _anchorPoint + _offset * activeScale));
}

void CanvasCameraAnchor::Follow(const Camera& camera, float activeScale)
{
    // A view 2272 pixels wide at scale 2 gives a canvas width of 1136.
    if (GetComponent<Canvas>())
        Owner()->SetSizeDelta(camera.PixelSize() / activeScale);
}
} // namespace VELKO::MultiResolution2D
