#pragma once

#include "engine/Engine.h"

namespace VELKO::Story
{
/// Photographs the open page, for a turning sheet to carry.
class UIDictionaryScreenshotManager : public Component
{
public:
    RenderTexturePtr CreateRenderTexture() const;
    void CreateScreenshot(const RenderTexturePtr& texture) const;

    void Bind(Fields& fields) override;

private:
    Ref<GameObject> _page;
    Ref<Camera> _camera;
    float _scaleFactor = 0.5f;
};
} // namespace VELKO::Story
