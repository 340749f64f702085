#pragma once

#include "engine/core/Enum.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace VELKO
{
/// An overlay covers the screen above all cameras, and its world units are screen pixels. A camera canvas covers its
/// camera's view, or is an overlay while it has none. A world canvas stays where it is put.
VELKO_ENUM(ERenderMode, int, Overlay, Camera, World);
/// How the reference resolution is fitted to the screen. With Expand all of it always shows.
VELKO_ENUM(ECanvasScaling, int, Expand, Shrink, Width, Height, Pixels);

/// Draws the graphics below it. A canvas inside another takes mode, camera and scale from the outermost one.
/// Disabling a canvas hides everything below it and takes its input away, while the objects stay active.
class Canvas final : public Component
{
public:
    /// In the order of their creation, enabled or not.
    static const std::vector<Canvas*>& All();
    /// Sizes and places the outermost canvases; the frame loop calls it.
    static void FitAll();
    /// The outermost canvas at or above an object, or null.
    static Canvas* RootOf(const GameObject* object);
    /// Converts between the screen and the world as seen by the canvas that an object is on.
    static Vec2 WorldToScreen(const GameObject* object, Vec2 world);
    static Vec2 ScreenToWorld(const GameObject* object, Vec2 screen);
    static Vec2 ScreenToLocal(const GameObject* object, Vec2 screen);
    static Vec2 ScreenPosition(const GameObject* object);
    static Rect ScreenRect(const GameObject* object);

    Canvas* Root() const { return RootOf(Owner()); }
    bool IsRoot() const { return Root() == this; }
    ERenderMode RenderMode() const { return Root()->_mode; }
    void SetRenderMode(ERenderMode mode);
    /// Null for an overlay. A world canvas that names no camera answers with the topmost one that sees it.
    Camera* GetCamera() const;
    void SetCamera(Camera* camera);
    /// Null stands for the overlay pass.
    bool IsDrawnBy(const Camera* camera) const;

    /// Orders the canvases of one camera; of two equal ones the later made is on top.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// Lets an inner canvas sort by its own order. It then escapes the masks above it.
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrideSorting) { _overrideSorting = overrideSorting; }
    /// Off, pointers pass through everything on the canvas.
    bool TakesInput() const { return _takesInput; }
    void SetTakesInput(bool takesInput) { _takesInput = takesInput; }

    Vec2 ReferenceResolution() const { return Root()->_referenceResolution; }
    /// Screen pixels per canvas unit.
    float ScaleFactor() const;

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { Fit(); }
    void OnDestroy() override;
    EDrawRole DrawRole() const override { return EDrawRole::Canvas; }

private:
    void Fit();

    ERenderMode _mode = ERenderMode::Overlay;
    Ref<Camera> _camera;
    ECanvasScaling _scaling = ECanvasScaling::Expand;
    Vec2 _referenceResolution = Screen::DesignSize;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    bool _takesInput = true;
    bool _wasFitted = false;
};
} // namespace VELKO
