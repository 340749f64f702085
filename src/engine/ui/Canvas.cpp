/*
 * Keeps a list of the created canvases and fits the outermost ones to the screen or to their
 * camera's view. Camera and scale are worked out on the root, found by walking up the parents, so
 * a nested canvas's own settings for them have no effect. FitAll runs Fit on the canvases of
 * active objects; creation, enabling and a change of mode or camera run it as well, so size and
 * place are right without waiting for the frame loop.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Fields.h"

#include <bit>

namespace VELKO
{
REGISTER_COMPONENT(Canvas);

namespace
{
/// Never destroyed, as canvases may outlive other statics.
std::vector<Canvas*>& Canvases()
{
    static auto& canvases = *new std::vector<Canvas*>;
    return canvases;
}

Camera* CameraOf(const GameObject* object)
{
    const Canvas* root = Canvas::RootOf(object);
    return root ? root->GetCamera() : nullptr;
}
} // namespace

const std::vector<Canvas*>& Canvas::All()
{
    return Canvases();
}

void Canvas::FitAll()
{
    for (Canvas* canvas : Canvases())
    {
        if (canvas->Owner()->ActiveInHierarchy())
            canvas->Fit();
    }
}

Canvas* Canvas::RootOf(const GameObject* object)
{
    Canvas* root = nullptr;
    for (; object; object = object->Parent())
    {
        for (const auto& component : object->Components())
        {
            // The walk goes on to the top, so the last canvas found, the outermost, wins. The cast
            // relies on the draw role alone: no other component may answer with EDrawRole::Canvas.
            if (component->DrawRole() == EDrawRole::Canvas)
                root = static_cast<Canvas*>(component.get());
        }
    }
    return root;
}

Vec2 Canvas::WorldToScreen(const GameObject* object, Vec2 world)
{
    const Camera* camera = CameraOf(object);
    return camera ? camera->WorldToScreen(world) : world;
}

Vec2 Canvas::ScreenToWorld(const GameObject* object, Vec2 screen)
{
    const Camera* camera = CameraOf(object);
    return camera ? camera->ScreenToWorld(screen) : screen;
}

Vec2 Canvas::ScreenToLocal(const GameObject* object, Vec2 screen)
{
    return object->InverseTransformPoint(ScreenToWorld(object, screen));
}

Vec2 Canvas::ScreenPosition(const GameObject* object)
{
    return WorldToScreen(object, object->Position());
}

Rect Canvas::ScreenRect(const GameObject* object)
{
    const Rect world = object->WorldRect();
    return Rect::FromCorners(WorldToScreen(object, world.Min()), WorldToScreen(object, world.Max()));
}

void Canvas::Bind(Fields& fields)
{
    // Naming a camera implies Camera mode. The mode is read afterwards, so that an explicit one,
    // such as World, wins.
    if (fields.Optional("camera", _camera))
        _mode = ERenderMode::Camera;
    fields.Optional("mode", _mode);
    // Giving a sorting order, even 0, turns the override on, unless the next field says otherwise.
    _overrideSorting = fields.Optional("sortingOrder", _sortingOrder);
    fields.Optional("overrideSorting", _overrideSorting);
    fields.Optional("takesInput", _takesInput);
    fields.Optional("scaling", _scaling);
    fields.Optional("referenceResolution", _referenceResolution);
}

void Canvas::OnCreate()
{
    Canvases().push_back(this);
    Fit();
}

void Canvas::OnDestroy()
{
    // The list holds bare pointers, so a canvas must leave it before FitAll runs again.
    std::erase(Canvases(), this);
}

void Canvas::SetRenderMode(ERenderMode mode)
{
    _mode = mode;
    Fit();
}

Camera* Canvas::GetCamera() const
{
    const Canvas& root = *Root();
    // Only a world canvas that names no camera goes on to the search. In Camera mode the result
    // may be null, which makes the canvas an overlay.
    if (root._mode != ERenderMode::World || root._camera)
        return root._mode == ERenderMode::Overlay ? nullptr : root._camera.Get();

    // Pairs compare their first members first, so an enabled camera beats a disabled one of
    // greater depth. With >=, the later of two equals wins.
    const auto rank = [](const Camera* camera) { return std::pair(camera->IsActiveAndEnabled(), camera->Depth()); };
    Camera* topmost = nullptr;
    for (Camera* camera : Camera::All())
    {
        if (IsDrawnBy(camera) && (!topmost || rank(camera) >= rank(topmost)))
            topmost = camera;
    }
    return topmost;
}

void Canvas::SetCamera(Camera* camera)
{
    _camera = camera;
    Fit();
}

bool Canvas::IsDrawnBy(const Camera* camera) const
{
    const Canvas& root = *Root();
    // Several cameras may draw such a canvas, so each is tested by layer: layer 3 needs the mask
    // bit of value 8. This must not ask GetCamera, which calls back here and would recurse without
    // end.
    if (root._mode == ERenderMode::World && !root._camera)
        return camera && (camera->LayerMask() & std::rotl(1U, root.Owner()->Layer())) != 0;
    return camera == root.GetCamera();
}

float Canvas::ScaleFactor() const
{
    const Canvas& root = *Root();
    const Camera* camera = root.GetCamera();
    const Vec2 pixels = camera ? camera->PixelSize() : Screen::Size();
    // Pixels per world unit times the object's own scale: a camera 1080 pixels high that sees 10
    // units gives 108, and a scale of 0.01 makes it 1.08.
    if (root._mode == ERenderMode::World)
        return std::abs(root.Owner()->LossyScale().y) * (camera ? pixels.y / camera->WorldRect().size.y : 1);

    // For a reference of 1920 by 1080 on 2400 by 1080 pixels the ratios are 1.25 and 1. Expand
    // takes 1, leaving 2400 by 1080 units; Shrink takes 1.25, leaving 1920 by 864.
    const Vec2 ratio = pixels / root._referenceResolution;
    switch (root._scaling)
    {
    case ECanvasScaling::Expand: return std::min(ratio.x, ratio.y);
    case ECanvasScaling::Shrink: return std::max(ratio.x, ratio.y);
    case ECanvasScaling::Width: return ratio.x;
    case ECanvasScaling::Height: return ratio.y;
    case ECanvasScaling::Pixels: break;
    }
    return 1;
}

void Canvas::Fit()
{
    GameObject& object = *Owner();
    if (!IsRoot())
    {
        // Moved into another canvas, it must shed the scale that fitted it to the screen.
        if (std::exchange(_wasFitted, false))
        {
            // The exchange has cleared the flag, so this happens once and later calls leave the
            // object's own scale alone.
            object.SetLocalScale(1);
            object.Stretch();
        }
        return;
    }
    // A canvas switched to World keeps its last fitted size and place, and is not reset if it is
    // nested later.
    _wasFitted = _mode != ERenderMode::World;
    if (!_wasFitted)
        return;

    const Camera* camera = GetCamera();
    const Rect view = camera ? camera->WorldRect() : Screen::Bounds();
    // World units per canvas unit. For an overlay that is the scale factor itself; a camera that
    // shows 10 units on 1080 pixels at factor 1 gives 10 / 1080.
    const float unit = ScaleFactor() * (camera ? view.size.y / camera->PixelSize().y : 1);
    // Local scale and position are relative to the parent, so a parent scaled by 2 is countered
    // with half the scale. The size is in canvas units and needs no such step.
    const Affine worldToParent = object.Parent() ? object.Parent()->LocalToWorld().Inverse() : Affine();
    const Vec2 scale = Vec2(worldToParent.x.x, worldToParent.y.y) * unit;
    const Vec2 size = view.size / unit;
    const Vec2 position = worldToParent.Point(view.position + view.size * object.Pivot());

    // Each setter makes the whole canvas place itself anew, so call them only for a change.
    if (object.LocalScale() != scale)
        object.SetLocalScale(scale);
    if (object.Size() != size)
        object.SetSize(size);
    if (object.LocalPosition() != position)
        object.SetLocalPosition(position);
}
} // namespace VELKO
