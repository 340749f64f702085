#pragma once

#include "engine/Engine.h"

namespace VELKO::DevTools
{
/// Saves a large picture of what a camera sees into the data folder, on request or on the key "k".
///
/// Fields: camera, resWidth, resHeight.
class MenuScreenshoter : public Component
{
public:
    static std::string ScreenShotName(int width, int height);
    /// The picture is taken after this frame's updates.
    void TakeHiResShot() { _takeHiResShot = true; }

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void LateUpdate() override;

private:
    void OnKeyDown(char32_t key);

    Ref<Camera> _camera;
    int _resWidth = 2550;
    int _resHeight = 3300;
    bool _takeHiResShot = false;
};
} // namespace VELKO::DevTools
