/*
 * Maps between world, viewport and pixels for an upright view, and paints that view into a
 * texture. Every conversion derives from WorldRect, which is worked out afresh from the owner's
 * position, the size and the aspect.
 */
#include "engine/render/Camera.h"

#include "engine/render/Stage.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

#include <bit>

namespace VELKO
{
REGISTER_COMPONENT(Camera);

namespace
{
constexpr float SmallestSize = 1e-4f;

/// Never destroyed, as cameras may outlive other statics.
std::vector<Camera*>& Cameras()
{
    static auto& cameras = *new std::vector<Camera*>;
    return cameras;
}
} // namespace

const std::vector<Camera*>& Camera::All()
{
    return Cameras();
}

void Camera::Bind(Fields& fields)
{
    fields.Optional("orthographicSize", _orthographicSize);
    fields.Optional("depth", _depth);
    fields.Optional("clearColor", _clearColor);
    fields.Optional("aspect", _aspect);
    // A given list replaces the default of all layers: 0 and 5 yield mask 33. The rotation wraps
    // at 32, so any int is a defined shift.
    if (std::vector<int> layers; fields.Optional("layers", layers))
    {
        _layerMask = 0;
        for (const int layer : layers)
            _layerMask |= std::rotl(1U, layer);
    }
}

void Camera::OnCreate()
{
    Cameras().push_back(this);
}

void Camera::OnDestroy()
{
    // Erasing keeps the others in creation order and leaves no dangling pointer in the list.
    std::erase(Cameras(), this);
}

void Camera::SetOrthographicSize(float size)
{
    // The floor keeps the view's height above zero, since WorldToPixels divides by it.
    _orthographicSize = std::max(SmallestSize, size);
    Canvas::FitAll();
}

float Camera::Aspect() const
{
    const Vec2 pixels = PixelSize();
    return _aspect.value_or(pixels.x / pixels.y);
}

Vec2 Camera::PixelSize() const
{
    return _target ? _target->Size() : Screen::Size();
}

Rect Camera::WorldRect() const
{
    // Size 9.6 at aspect 0.5 gives a view 9.6 wide and 19.2 high.
    const Vec2 half = Vec2(Aspect(), 1) * _orthographicSize;
    return {Owner()->Position() - half, half * 2.0f};
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const
{
    const Rect view = WorldRect();
    return view.position + viewport * view.size;
}

Affine Camera::WorldToPixels(Vec2 targetSize) const
{
    const Rect view = WorldRect();
    const Vec2 scale = targetSize / view.size;
    // The offset sends the view's lower left corner to pixel (0, 0).
    return {{scale.x, 0}, {0, scale.y}, -view.position * scale};
}

void Camera::Render()
{
    Render(_target);
}

void Camera::Render(const RenderTexturePtr& target)
{
    // A camera without a target texture therefore draws nothing here.
    if (!target)
        return;
    Canvas::FitAll();
    DrawList list;
    list.Reset(target->Size());
    Stage::Paint(this, list);
    target->Draw(std::move(list));
}
} // namespace VELKO
