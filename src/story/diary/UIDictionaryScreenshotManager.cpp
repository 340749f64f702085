/*
 * Sizes a temporary texture from the page and renders the page's area of the canvas into it with a
 * dedicated camera. CreateScreenshot fills whatever texture it is given, so a texture can be used
 * again.
 */
#include "story/diary/UIDictionaryScreenshotManager.h"

namespace VELKO::Story
{
REGISTER_COMPONENT(UIDictionaryScreenshotManager);

void UIDictionaryScreenshotManager::Bind(Fields& fields)
{
    fields.Required("page", _page);
    fields.Required("camera", _camera);
    fields.Optional("scaleFactor", _scaleFactor);
}

RenderTexturePtr UIDictionaryScreenshotManager::CreateRenderTexture() const
{
    // With the default factor of 0.5, a page of 1000 by 800 gives a texture of 500 by 400.
    const Vec2Int size(_page->Size() * _scaleFactor);
    return RenderTexture::Temporary(size.x, size.y);
}

void UIDictionaryScreenshotManager::CreateScreenshot(const RenderTexturePtr& texture) const
{
    Layout::Step();
    // No camera sees an overlay, so the diary stands in the world, where it is, for this one picture.
    Canvas* canvas = Canvas::RootOf(_page);
    const ERenderMode mode = canvas->RenderMode();
    canvas->SetRenderMode(ERenderMode::World);
    canvas->SetCamera(_camera);

    const Rect page = _page->WorldRect();
    _camera->Owner()->SetPosition(page.position + page.size * 0.5f);
    _camera->SetAspect(page.size.x / page.size.y);
    // The orthographic size is half the visible height: a page 800 high needs 400, and the aspect
    // set above then fits the width.
    _camera->SetOrthographicSize(page.size.y / 2);
    _camera->Render(texture);

    canvas->SetCamera(nullptr);
    canvas->SetRenderMode(mode);
}
} // namespace VELKO::Story
