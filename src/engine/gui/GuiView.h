#pragma once

#include "engine/input/Pointer.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

#include <map>

struct ImGuiContext;

namespace VELKO
{
/// Stands in the scene for one control of a GuiView, so that it is found and tapped like any other widget.
class GuiControl : public Graphic, public IPointerHandler
{
public:
    bool IsPressed() const { return _isPressed; }
    /// True once for each click.
    bool TakeClick() { return std::exchange(_wasClicked, false); }

    /// The GuiView draws its controls itself; this stand-in only takes the pointer.
    void Draw(Painter&) override {}
    void OnPointerDown(const PointerEvent&) override { _isPressed = true; }
    void OnPointerUp(const PointerEvent&) override { _isPressed = false; }
    void OnPointerClick(const PointerEvent&) override { _wasClicked = true; }

private:
    bool _isPressed = false;
    bool _wasClicked = false;
};

struct GuiSkin
{
    void Bind(Fields& fields);

    std::string font;
    float fontSize = 15;
    float rounding = 4;
    Color text;
    Color background = Color::Black();
    Color border;
    Color button;
    Color selected;
};

/// Shows an immediate-mode GUI, which the listeners of onGui declare anew in every frame (see Gui.h). It is laid out
/// in a space of its own, from the top left, that is stretched over the object.
///
/// Fields: space, and those of the skin.
class GuiView : public Graphic, public IDragHandler, public IScrollHandler
{
public:
    GuiView();
    ~GuiView() override;

    Event<> onGui;

    void Bind(Fields& fields) override;
    void Update() override;
    void Draw(Painter& painter) override;
    void OnDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

private:
    friend class Gui;
    using Controls = std::map<std::string, Ref<GuiControl>>;

    void CreateContext();
    /// The stand-in of the next control with this label. It is named after it, with "_" for white space and "/".
    GuiControl* Declare(std::string_view label);
    void Place(GuiControl* control, const Rect& rect, bool takesInput) const;
    void CollectMesh();

    /// The view whose listeners are running.
    static inline GuiView* _current = nullptr;

    Vec2 _space{400, 600};
    GuiSkin _skin;
    ImGuiContext* _context = nullptr;
    TexturePtr _atlas;
    Controls _controls;
    Controls _previousControls;
    /// What drags and the wheel have asked for since the last pass.
    float _scrollDelta = 0;
    std::vector<MeshVertex> _vertices;
    std::vector<int> _indices;
};
} // namespace VELKO
