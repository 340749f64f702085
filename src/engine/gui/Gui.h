#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace VELKO
{
/// The controls of an immediate-mode GUI. Call them from a listener of GuiView::onGui, inside an Area; a control
/// reports its use in the call that declares it:
///
///     const Gui::Row row(2);
///     if (Gui::Button("Reload"))
///         Reload();
///     _muted = Gui::Toggle(_muted, "Mute");
class Gui
{
public:
    /// Lasts from its declaration to the end of the block.
    struct Scope
    {
        Scope() = default;
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    /// A column of controls in a rectangle of the view, over the areas before it. With `scroll`, the position that
    /// the caller keeps, it can be dragged; what reaches out of it is not cut off.
    struct Area : Scope
    {
        Area(const char* name, const Rect& rect, float* scroll = nullptr, bool padded = true);
        ~Area();
    };

    /// A frame around controls.
    class Box : Scope
    {
    public:
        explicit Box(bool framed = true);
        ~Box();

    private:
        std::optional<Vec2> _corner;
    };

    /// Sets controls side by side in equal widths, starting a new line after each `columns` of them.
    class Row : Scope
    {
    public:
        explicit Row(int columns);
        ~Row();

    private:
        friend class Gui;
        Row* _outer;
        int _columns;
        int _count = 0;
    };

    /// Unless `enabled`, controls are grey and take no taps.
    struct Enabled : Scope
    {
        explicit Enabled(bool enabled);
        ~Enabled();
    };

    class Indent : Scope
    {
    public:
        explicit Indent(float width);
        ~Indent();

    private:
        float _width;
    };

    /// It wraps.
    static void Label(const std::string& text, std::optional<Color> color = {});
    static bool Button(const std::string& label, bool enabled = true);
    /// A button without text that fills its area.
    static bool BlankButton(const std::string& name);
    /// These two return the value as it is after this frame's taps.
    static bool Toggle(bool value, const std::string& label);
    static int SelectionGrid(int selected, const std::vector<std::string>& labels, int columns);
    static void Space(float height);

    /// Outside the layout, in the view's space. The text is centred.
    static void DrawText(const Rect& rect, const std::string& text, float fontSize, Color color);
    static void DrawRect(const Rect& rect, Color color);

private:
    /// Moves to where the next control goes, and gives its width.
    static float BeginControl();
    static bool PushButton(const std::string& name, const std::string& label, Vec2 size, bool selected);
    static void PlaceLastItem(class GuiControl* control, bool takesInput);

    static inline Row* _row = nullptr;
    static inline int _boxDepth = 0;
};
} // namespace VELKO
