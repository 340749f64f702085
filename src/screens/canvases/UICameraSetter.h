#pragma once

#include "engine/Engine.h"
#include "foundation/scaling/CamerasController.h"
#include "foundation/singletons/SceneSingleton.h"

namespace VELKO::Screens
{

/// Holds one camera for whoever asks.
class UICameraManager : public SceneSingleton<UICameraManager>
{
public:
    VELKO::Camera* Camera() const { return _camera; }

    void Bind(Fields& fields) override { fields.Required("camera", _camera); }

private:
    Ref<VELKO::Camera> _camera;
};

/// Gives the canvas on its object the UI camera, or none when there is none. Field: renderMode.
class UICameraSetter : public Component
{
public:
    void Bind(Fields& fields) override { fields.Optional("renderMode", _renderMode); }
    void OnCreate() override;

private:
    ERenderMode _renderMode = ERenderMode::Camera;
};

/// Gives the canvas on its object the camera of a role, if there is one. Fields: cameraType, renderMode.
class UICanvasCameraSetter : public Component
{
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    ECameraType _cameraType = ECameraType::MAIN;
    ERenderMode _renderMode = ERenderMode::Camera;
};

} // namespace VELKO::Screens
