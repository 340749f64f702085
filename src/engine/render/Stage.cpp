/*
 * Turns the tree of canvases and graphics into three answers: what to paint, what can be seen and
 * what lies under a point. One walk serves all three. Pass picks and sorts the canvases that a
 * view draws, goes down each from back to front and carries alpha, input and clip along, while
 * PaintPass, VisibilityPass and HitPass decide what to do with each graphic and mask. The clip is
 * state of the pass, so a step down that narrows it must put it back. ScreenViews chooses the
 * cameras for the two queries, whereas Paint handles one view per call.
 */
#include "engine/render/Stage.h"

#include "engine/render/Painter.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace VELKO
{
namespace
{
/// Below this nothing would change a pixel.
constexpr float LeastAlpha = 0.5f / 255;
/// A graphic that paints less than this many pixels across is not worth looking for what it hides.
constexpr float LeastOccluderSide = 48;

/// The enabled components of one object that bear on drawing.
struct Parts
{
    // Sorts the components by role in one go. A canvas is kept even when disabled, because
    // Inherited::Apply needs it to hide what lies below; other disabled components count as
    // absent. The first enabled graphic is also the shape of a mask on the same object, so
    // component order matters.
    explicit Parts(const GameObject& object)
    {
        for (const auto& component : object.Components())
        {
            const EDrawRole role = component->DrawRole();
            if (role == EDrawRole::Canvas)
                canvas = static_cast<Canvas*>(component.get());
            else if (role == EDrawRole::None || !component->IsEnabled())
                continue;
            else if (role == EDrawRole::Group)
                group = static_cast<CanvasGroup*>(component.get());
            else if (role == EDrawRole::Mask)
                mask = static_cast<Mask*>(component.get());
            else if (role == EDrawRole::RectMask)
                clips = true;
            else if (!graphic)
                graphic = static_cast<Graphic*>(component.get());
            else
                moreGraphics.push_back(static_cast<Graphic*>(component.get()));
        }
    }

    Canvas* canvas = nullptr; ///< enabled or not
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    Graphic* graphic = nullptr;
    std::vector<Graphic*> moreGraphics;
    bool clips = false;
};

/// What an object takes over from the canvases and groups above it.
struct Inherited
{
    // Values only ever get stricter on the way down: a group at 0.5 inside another at 0.5 gives
    // 0.25, and nothing below a disabled canvas can show itself again. As the order of the factors
    // does not matter, Run may apply the ancestors from the bottom up.
    void Apply(const Parts& parts)
    {
        if (parts.canvas)
        {
            isShown &= parts.canvas->IsEnabled();
            takesInput &= parts.canvas->TakesInput();
        }
        if (parts.group)
        {
            alpha *= parts.group->Alpha();
            takesInput &= parts.group->BlocksRaycasts();
        }
    }

    float alpha = 1;
    bool isShown = true;
    bool takesInput = true;
};

/// One camera's view, or the overlay, laid over a target.
class Pass
{
public:
    Pass(const Camera* camera, Vec2 targetSize)
        : _camera(camera),
          _worldToPixels(camera ? camera->WorldToPixels(targetSize) : Affine()), _clip{Vec2(0), targetSize}
    {
    }
    virtual ~Pass() = default;

    void Run()
    {
        std::vector<Canvas*> canvases;
        for (Canvas* canvas : Canvas::All())
        {
            if (canvas->IsActiveAndEnabled() && (canvas->OverrideSorting() || canvas->IsRoot()) &&
                canvas->IsDrawnBy(_camera))
                canvases.push_back(canvas);
        }
        // The sort is stable, so canvases of equal order keep the order of Canvas::All from one
        // call to the next.
        std::ranges::stable_sort(canvases, {}, &Canvas::SortingOrder);
        for (const Canvas* canvas : canvases)
        {
            Inherited inherited;
            // A canvas that sorts by itself may sit deep in the tree, so what its ancestors impose
            // is gathered here. Its own parts are left to Walk, or its group's alpha would count
            // twice. Clips of ancestors are not gathered: each start canvas begins with the whole
            // target.
            for (const GameObject* above = canvas->Owner()->Parent(); above; above = above->Parent())
                inherited.Apply(Parts(*above));
            Walk(*canvas->Owner(), inherited, canvas);
        }
    }

protected:
    /// False skips an object and all below it.
    virtual bool Wants(const Inherited& inherited) const { return inherited.alpha >= LeastAlpha; }
    virtual void Visit(Graphic& graphic, float alpha) = 0;
    /// False skips the children; LeaveMask is then not called.
    virtual bool EnterMask(Graphic& /*shape*/) { return true; }
    virtual void LeaveMask(Graphic& /*shape*/) {}

    const Affine& WorldToPixels() const { return _worldToPixels; }
    const Rect& Clip() const { return _clip; }
    Rect PixelRect(const GameObject& object) const
    {
        return (_worldToPixels * object.LocalToWorld()).Bounds(object.LocalRect());
    }

private:
    void Walk(const GameObject& object, Inherited inherited, const Canvas* start)
    {
        const Parts parts(object);
        inherited.Apply(parts);
        // Run starts a walk of its own at such a canvas, so going into it from its parent would
        // visit it twice and at the wrong place in the order. The start canvas itself must pass.
        const bool sortsByItself = parts.canvas && parts.canvas != start && parts.canvas->OverrideSorting();
        if (sortsByItself || !inherited.isShown || !Wants(inherited))
            return;

        // A mask that hides its graphic still visits it, at alpha 0: painting and visibility drop
        // it, while HitPass ignores alpha and lets it take input.
        if (parts.graphic)
            Visit(*parts.graphic, parts.mask && !parts.mask->ShowsGraphic() ? 0 : inherited.alpha);
        for (Graphic* graphic : parts.moreGraphics)
            Visit(*graphic, inherited.alpha);
        if (object.Children().empty())
            return;

        const Rect outerClip = _clip;
        const bool masks = parts.mask && parts.graphic;
        // This cuts to the upright bounds of the object, even when it is rotated. For a mask the
        // exact shape comes on top, through EnterMask.
        if (parts.clips || masks)
            _clip = _clip.Intersection(PixelRect(object));
        // The clip is tested first, so that nothing is drawn for a mask whose children could not
        // show. LeaveMask must run exactly when EnterMask returned true, and before the clip is
        // restored, so that both draw the shape under the same clip.
        if (_clip.size.x > 0 && _clip.size.y > 0 && (!masks || EnterMask(*parts.graphic)))
        {
            for (const GameObject* child : object.Children())
            {
                if (child->ActiveSelf())
                    Walk(*child, inherited, start);
            }
            if (masks)
                LeaveMask(*parts.graphic);
        }
        // Siblings visited next must not inherit this object's clip.
        _clip = outerClip;
    }

    const Camera* _camera;
    Affine _worldToPixels;
    Rect _clip;
};

class PaintPass final : public Pass
{
public:
    PaintPass(const Camera* camera, DrawList& list)
        : Pass(camera, list.TargetSize()), _list(list), _painter(list, WorldToPixels())
    {
    }

private:
    void Visit(Graphic& graphic, float alpha) override
    {
        Color tint = graphic.GetColor() * graphic.Tint();
        tint.a *= alpha;
        if (tint.a < LeastAlpha)
            return;
        // This comes before the graphic's own Draw, while the list holds only what lies behind it.
        if (tint.a >= 1)
            Hide(graphic);
        Draw(graphic, tint, DrawList::Stencil::Test);
    }

    /// Leaves out what a graphic drawn at full alpha hides whole.
    void Hide(const Graphic& graphic)
    {
        // An additive graphic lets what is behind shine through, and inside a mask the stencil may
        // cut away part of the rectangle, so neither proves that anything is hidden.
        if (graphic.IsAdditive() || _maskDepth > 0)
            return;
        const std::optional<Rect> opaque = graphic.OpaqueRect();
        if (!opaque)
            return;
        const Affine toPixels = WorldToPixels() * graphic.Owner()->LocalToWorld();
        const Rect clip = ClipPixels();
        const Rect painted = toPixels.Bounds(*opaque).Intersection(clip);
        // Both sides must be long enough: 100 by 40 pixels is passed over, as 40 is below 48.
        if (painted.size.x >= LeastOccluderSide && painted.size.y >= LeastOccluderSide)
            _list.Occlude({*opaque, toPixels}, clip);
    }

    /// The clip as the GPU applies it, in whole pixels.
    PixelBox ClipBox() const
    {
        // Adding a half rounds to the nearest pixel. Two clips that share an edge round it alike,
        // so no gap or overlap opens between them.
        const Vec2Int low(Clip().Min() + 0.5f);
        const Vec2Int high(Clip().Max() + 0.5f);
        return {low.x, low.y, high.x, high.y};
    }

    Rect ClipPixels() const
    {
        const PixelBox box = ClipBox();
        return Rect::FromCorners(Vec2(box.left, box.bottom), Vec2(box.right, box.top));
    }

    // The depth changes after the shape is drawn here, but also after it in LeaveMask. For an
    // outermost mask, Raise runs at depth 0, the children test against 1 and Lower runs at 1,
    // which leaves the stencil as it was for the next sibling.
    bool EnterMask(Graphic& shape) override
    {
        Draw(shape, Color::White(), DrawList::Stencil::Raise);
        ++_maskDepth;
        return true;
    }

    void LeaveMask(Graphic& shape) override
    {
        Draw(shape, Color::White(), DrawList::Stencil::Lower);
        --_maskDepth;
    }

    void Draw(Graphic& graphic, Color tint, DrawList::Stencil stencil)
    {
        _list.SetState({ClipBox(), stencil, _maskDepth});
        _painter.SetTransform(graphic.Owner()->LocalToWorld());
        _painter.SetStyle(tint, graphic.Greyscale(), graphic.IsAdditive());
        graphic.Draw(_painter);
    }

    DrawList& _list;
    Painter _painter;
    std::uint8_t _maskDepth = 0;
};

class VisibilityPass final : public Pass
{
public:
    VisibilityPass(const Camera* camera, std::vector<Stage::Shown>& shown) : Pass(camera, Screen::Size()), _shown(shown)
    {
    }

private:
    void Visit(Graphic& graphic, float alpha) override
    {
        const Affine toPixels = WorldToPixels() * graphic.Owner()->LocalToWorld();
        const Rect rect = toPixels.Bounds(graphic.LocalBounds()).Intersection(Clip());
        // Walk has only tested the inherited alpha, so the graphic's own alpha and tint are
        // multiplied in here. The rectangle is already cut to the clip, and one without area is
        // left out.
        if (alpha * graphic.Alpha() * graphic.Tint().a >= LeastAlpha && rect.size.x > 0 && rect.size.y > 0)
            _shown.push_back({&graphic, rect});
    }

    std::vector<Stage::Shown>& _shown;
};

class HitPass final : public Pass
{
public:
    HitPass(const Camera* camera, Vec2 point, std::vector<Graphic*>& hits)
        : Pass(camera, Screen::Size()), _point(point), _world(camera ? camera->ScreenToWorld(point) : point),
          _hits(hits)
    {
    }

private:
    // Replaces the alpha test of Pass, so clear objects stay in the walk. A group that lets input
    // through, or a clip that misses the point, ends the search for the whole branch.
    bool Wants(const Inherited& inherited) const override { return inherited.takesInput && Clip().Contains(_point); }
    bool EnterMask(Graphic& shape) override { return IsOn(shape); }

    void Visit(Graphic& graphic, float /*alpha*/) override
    {
        if (graphic.RaycastTarget() && IsOn(graphic))
            _hits.push_back(&graphic);
    }

    bool IsOn(const Graphic& graphic) const
    {
        const Affine& toWorld = graphic.Owner()->LocalToWorld();
        const Affine toLocal = toWorld.Inverse();
        // An object scaled to nothing has no usable inverse. Without this test every point would
        // map to the same local one and might count as a hit.
        const bool hasCollapsed = toLocal.x == Vec2(0);
        return !hasCollapsed && graphic.Contains(toLocal.Point(_world));
    }

    Vec2 _point;
    Vec2 _world;
    std::vector<Graphic*>& _hits;
};

/// The cameras whose pictures end up on the screen, then null for the overlay.
std::vector<Camera*> ScreenViews()
{
    std::vector<Camera*> views;
    for (Camera* camera : Stage::EnabledCameras())
    {
        if (camera->Target())
            continue;
        // A camera that clears paints over all before it. With cameras A, B and C by depth, of
        // which only C clears, the result is C and then null.
        if (camera->ClearColor())
            views.clear();
        views.push_back(camera);
    }
    views.push_back(nullptr);
    return views;
}
} // namespace

std::vector<Stage::Shown> Stage::VisibleGraphics()
{
    Canvas::FitAll();
    std::vector<Shown> shown;
    for (const Camera* camera : ScreenViews())
        VisibilityPass(camera, shown).Run();
    return shown;
}

std::vector<Graphic*> Stage::GraphicsAt(Vec2 screenPoint)
{
    Canvas::FitAll();
    std::vector<Graphic*> hits;
    for (const Camera* camera : ScreenViews())
        HitPass(camera, screenPoint, hits).Run();
    // The passes append from back to front, but callers want the front first.
    std::ranges::reverse(hits);
    return hits;
}

std::vector<Camera*> Stage::EnabledCameras()
{
    std::vector<Camera*> cameras;
    std::ranges::copy_if(Camera::All(), std::back_inserter(cameras), &Camera::IsActiveAndEnabled);
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}

void Stage::Paint(const Camera* camera, DrawList& list)
{
    // A clearing camera discards what earlier views put into the list; other cameras and the
    // overlay add to it.
    if (camera && camera->ClearColor())
    {
        list.Reset(list.TargetSize());
        list.clearColor = camera->ClearColor();
    }
    PaintPass(camera, list).Run();
    list.Finish();
}
} // namespace VELKO
