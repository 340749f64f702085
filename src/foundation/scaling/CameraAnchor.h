#pragma once

#include "engine/Engine.h"

namespace VELKO::MultiResolution2D
{
/// The base of what follows a camera after every frame's updates. Field: renderCamera.
class CameraFollower : public Component
{
public:
    void Bind(Fields& fields) override;
    void Start() override { LateUpdate(); }
    void LateUpdate() override;

protected:
    /// `activeScale` is that of the camera's scaler, or 1.
    virtual void Follow(const Camera& camera, float activeScale) = 0;

private:
    Ref<Camera> _renderCamera;
};

/// Pins a world object to a point of the view. Fields: anchorPoint, and offset in design pixels.
class CameraAnchor : public CameraFollower
{
public:
    void SetAnchorPoint(Vec2 point) { _anchorPoint = {Clamp01(point.x), Clamp01(point.y)}; }
    void SetOffset(Vec2 offset) { _offset = offset; }

    void Bind(Fields& fields) override;

protected:
    void Follow(const Camera& camera, float activeScale) override;

private:
    Vec2 _anchorPoint{0.5f};
    Vec2 _offset{0};
};

/// Keeps a world canvas as large as the view, in design pixels.
class CanvasCameraAnchor : public CameraFollower
{
protected:
    void Follow(const Camera& camera, float activeScale) override;
};
} // namespace VELKO::MultiResolution2D
