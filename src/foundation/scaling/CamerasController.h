#pragma once

#include "foundation/singletons/AutoSingleton.h"

namespace VELKO
{
VELKO_ENUM(ECameraType, std::uint8_t, MAIN, UI, GAME, LOCATION, BOOK);

/// Finds cameras by their role. It lasts for the run.
class CamerasController : public AutoSingleton<CamerasController>
{
public:
    /// Empty when there is none, or none any more.
    static Ref<Camera> GetCamera(ECameraType type);
    static void AddCamera(ECameraType type, Camera* camera, bool force);
    /// Registers the cameras of the loaded scenes; without `force` only once in the run.
    static void CheckCameras(bool force);

    void OnCreate() override;

private:
    std::map<ECameraType, Ref<Camera>> _cameras;
    bool _checked = false;
};

/// Registers the camera on its object. Field: cameraType.
class CameraItem : public Component
{
public:
    ECameraType CameraType() const { return _cameraType; }

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    ECameraType _cameraType = ECameraType::MAIN;
};
} // namespace VELKO
