/*
 * Keeps one camera per role in a map on the singleton. A CameraItem registers its camera by force
 * when it is created, while the first lookup scans the loaded objects once and fills only the
 * roles that are still free.
 */
#include "foundation/scaling/CamerasController.h"

namespace VELKO
{
REGISTER_COMPONENT(CameraItem);

Ref<Camera> CamerasController::GetCamera(ECameraType type)
{
    CheckCameras(false);
    const auto controller = Instance();
    return controller ? controller->_cameras[type] : Ref<Camera>();
}

void CamerasController::AddCamera(ECameraType type, Camera* camera, bool force)
{
    // Indexing adds an empty entry for a role not seen before, which then counts as free.
    if (const auto controller = Instance(); controller && (force || !controller->_cameras[type]))
        controller->_cameras[type] = camera;
}

void CamerasController::CheckCameras(bool force)
{
    const auto controller = Instance();
    // The exchange stands first so that a forced scan sets the flag too.
    if (!controller || (std::exchange(controller->_checked, true) && !force))
        return;
    for (const CameraItem* item : FindObjectsOfType<CameraItem>())
        AddCamera(item->CameraType(), item->GetComponent<Camera>(), false);
}

void CamerasController::OnCreate()
{
    AutoSingleton::OnCreate();
    if (IsInstance())
        SetDontDestroy();
}

void CameraItem::Bind(Fields& fields)
{
    fields.Required("cameraType", _cameraType);
}

void CameraItem::OnCreate()
{
    CamerasController::AddCamera(_cameraType, GetComponent<Camera>(), true);
}
} // namespace VELKO
