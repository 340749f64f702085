#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace VELKO
{
/// An upright orthographic view of the world, centred on its object. Cameras draw in the order of their depth.
class Camera final : public Component
{
public:
    /// In the order of their creation, enabled or not.
    static const std::vector<Camera*>& All();

    /// Half the height of the view, in world units.
    void SetOrthographicSize(float size);
    int Depth() const { return _depth; }
    /// One bit per layer; it selects among the world canvases that name no camera.
    std::uint32_t LayerMask() const { return _layerMask; }
    /// Without one the camera draws over what is there.
    std::optional<Color> ClearColor() const { return _clearColor; }
    /// Null stands for the screen.
    const RenderTexturePtr& Target() const { return _target; }
    void SetTarget(RenderTexturePtr target) { _target = std::move(target); }
    /// Width over height of the view: that of its pixels unless set.
    float Aspect() const;
    void SetAspect(std::optional<float> aspect) { _aspect = aspect; }
    Vec2 PixelSize() const;
    Rect WorldRect() const;

    /// Draws into the target at once, also while disabled.
    void Render();
    /// The same for another texture, which the view is stretched over.
    void Render(const RenderTexturePtr& target);

    /// Viewport points run from (0, 0) at the bottom left to (1, 1).
    Vec2 WorldToViewport(Vec2 world) const { return WorldToPixels(Vec2(1)).Point(world); }
    Vec2 ViewportToWorld(Vec2 viewport) const;
    Vec2 WorldToScreen(Vec2 world) const { return WorldToViewport(world) * PixelSize(); }
    Vec2 ScreenToWorld(Vec2 screen) const { return ViewportToWorld(screen / PixelSize()); }
    Affine WorldToPixels(Vec2 targetSize) const;

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// At the design size a world unit is then 100 canvas units.
    float _orthographicSize = 9.6f;
    int _depth = 0;
    std::uint32_t _layerMask = ~0U;
    std::optional<Color> _clearColor;
    std::optional<float> _aspect;
    RenderTexturePtr _target;
};
} // namespace VELKO
