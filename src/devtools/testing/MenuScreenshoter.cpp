/*
 * Turns a request, from code or from a key press, into one PNG file. The request is only a flag
 * that LateUpdate acts on, so several requests before it runs give a single picture.
 */
#include "devtools/testing/MenuScreenshoter.h"

#include "engine/input/Keyboard.h"
#include "platform/Platform.h"

namespace VELKO::DevTools
{
REGISTER_COMPONENT(MenuScreenshoter);

std::string MenuScreenshoter::ScreenShotName(int width, int height)
{
    // The time stops at whole seconds, so two pictures of one size taken within the same second
    // get the same name.
    return fmt::format("screen_{}x{}_{}.png", width, height, Clock::Now().ToString("yyyy-MM-dd_HH-mm-ss"));
}

void MenuScreenshoter::Bind(Fields& fields)
{
    fields.Required("camera", _camera);
    fields.Optional("resWidth", _resWidth);
    fields.Optional("resHeight", _resHeight);
}

void MenuScreenshoter::OnCreate()
{
    Keyboard::keyDown.Add(this, &MenuScreenshoter::OnKeyDown);
}

void MenuScreenshoter::OnKeyDown(char32_t key)
{
    if (key == U'k' && IsActiveAndEnabled())
        TakeHiResShot();
}

void MenuScreenshoter::LateUpdate()
{
    // The flag is cleared before the work starts, so a failed write is not tried again in the next
    // frame.
    if (!std::exchange(_takeHiResShot, false))
        return;
    const RenderTexturePtr picture = RenderTexture::Temporary(_resWidth, _resHeight);
    _camera->Render(picture);
    const std::string name = ScreenShotName(_resWidth, _resHeight);
    if (Platform::Files().Write(name, picture->EncodePng()))
        Log::Info("Took screenshot to: {}", Platform::Files().FullPath(name));
}
} // namespace VELKO::DevTools
