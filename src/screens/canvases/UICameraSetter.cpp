/*
 * Sets a canvas's render mode and camera when the component is created, from fields bound
 * beforehand. Both setters do nothing on an object without a Canvas.
 */
#include "screens/canvases/UICameraSetter.h"

namespace VELKO::Screens
{

REGISTER_COMPONENT(UICameraManager);
REGISTER_COMPONENT(UICameraSetter);
REGISTER_COMPONENT(UICanvasCameraSetter);

void UICameraSetter::OnCreate()
{
    auto* canvas = GetComponent<Canvas>();
    if (!canvas)
        return;
    canvas->SetRenderMode(_renderMode);
    canvas->SetCamera(CamerasController::GetCamera(ECameraType::UI));
}

void UICanvasCameraSetter::Bind(Fields& fields)
{
    fields.Optional("cameraType", _cameraType);
    fields.Optional("renderMode", _renderMode);
}

void UICanvasCameraSetter::OnCreate()
{
    auto* canvas = GetComponent<Canvas>();
    if (!canvas)
        return;
    canvas->SetRenderMode(_renderMode);
    // Without a camera for this role the canvas keeps the one it had, whereas UICameraSetter
    // passes the missing one on.
    if (const auto camera = CamerasController::GetCamera(_cameraType))
        canvas->SetCamera(camera);
}

} // namespace VELKO::Screens
