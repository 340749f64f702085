#include "engine/gui/Gui.h"

#include "engine/gui/GuiView.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace VELKO
{
namespace
{
constexpr float BoxPadding = 5;
constexpr float AreaPadding = 6;

ImVec2 Converted(Vec2 point)
{
    return {point.x, point.y};
}

Vec2 Converted(ImVec2 point)
{
    return {point.x, point.y};
}

ImU32 Packed(Color color)
{
    return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
}

bool IsEnabled()
{
    // Reads the library's internal flags, so it reflects all enclosing Enabled scopes.
    return (GImGui->CurrentItemFlags & ImGuiItemFlags_Disabled) == 0;
}
} // namespace

Gui::Area::Area(const char* name, const Rect& rect, float* scroll, bool padded)
{
    GuiView* view = GuiView::_current;
    // Taps reach the controls through their stand-ins, so the library only lays out and draws.
    ImGuiWindowFlags flags =
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoFocusOnAppearing;
    if (!padded)
        flags |= ImGuiWindowFlags_NoBackground;
    ImGui::SetNextWindowPos(Converted(rect.position));
    ImGui::SetNextWindowSize(Converted(rect.size));
    // The window takes its padding in Begin, so the style is needed only around that call and does
    // not reach the contents.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, Converted(Vec2(padded ? AreaPadding : 0)));
    ImGui::Begin(name, nullptr, flags);
    ImGui::PopStyleVar();
    // Areas stack in the order they are opened, the latest on top.
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());

    GuiControl* ground = view->Declare(name);
    ground->Owner()->SetAsFirstSibling();
    view->Place(ground, rect, true);
    // The caller keeps the scroll position between frames and gets it back limited to the content.
    if (scroll)
    {
        *scroll = std::clamp(*scroll + view->_scrollDelta, 0.0f, ImGui::GetScrollMaxY());
        ImGui::SetScrollY(*scroll);
    }
}

Gui::Area::~Area()
{
    ImGui::End();
}

Gui::Box::Box(bool framed)
{
    if (!framed)
        return;
    // Taken before the indent, so that the frame starts outside the padding. An unframed box
    // leaves it empty, which tells the destructor to do nothing.
    _corner = Converted(ImGui::GetCursorScreenPos());
    ++_boxDepth;
    ImGui::Indent(BoxPadding);
    Space(1);
}

Gui::Box::~Box()
{
    if (!_corner)
        return;
    // The depth and indent are restored before BeginControl measures, so the frame gets the outer
    // width and not that of its contents.
    --_boxDepth;
    ImGui::Unindent(BoxPadding);
    const ImVec2 end{_corner->x + BeginControl(), ImGui::GetCursorScreenPos().y + 1};
    ImGui::GetWindowDrawList()->AddRect(Converted(*_corner), end, ImGui::GetColorU32(ImGuiCol_Border),
                                        ImGui::GetStyle().FrameRounding);
    Space(2);
}

// Rows nest: the inner one remembers the outer and hands back to it at its end. At least one
// column is kept, because the count is used as a divisor.
Gui::Row::Row(int columns) : _outer(std::exchange(_row, this)), _columns(std::max(columns, 1)) {}

Gui::Row::~Row()
{
    _row = _outer;
}

Gui::Enabled::Enabled(bool enabled)
{
    // An enabled scope inside a disabled one stays disabled.
    ImGui::BeginDisabled(!enabled);
}

Gui::Enabled::~Enabled()
{
    ImGui::EndDisabled();
}

Gui::Indent::Indent(float width) : _width(width)
{
    // Dear ImGui reads a width of zero as its default indent, so zero must skip the call, here and
    // in the destructor.
    if (_width != 0)
        ImGui::Indent(_width);
}

Gui::Indent::~Indent()
{
    if (_width != 0)
        ImGui::Unindent(_width);
}

// Returns the width for the next control and, in a row, moves the cursor to its column. Each call
// uses up a cell, so a control calls it once, just before drawing.
float Gui::BeginControl()
{
    // The indent has already narrowed the left side; this takes the same padding off the right for
    // each open box.
    const float line = ImGui::GetContentRegionAvail().x - static_cast<float>(_boxDepth) * BoxPadding;
    if (!_row)
        return line;

    // With a line of 292, a spacing of 8 and 3 columns the step is 100 and each control is 92
    // wide.
    const float step = (line + ImGui::GetStyle().ItemSpacing.x) / static_cast<float>(_row->_columns);
    if (const int column = _row->_count++ % _row->_columns; column > 0)
        ImGui::SameLine(ImGui::GetCursorPosX() + static_cast<float>(column) * step);
    return step - ImGui::GetStyle().ItemSpacing.x;
}

// Must directly follow the drawing call, since it reads the library's last item. An item scrolled
// out of sight takes no input.
void Gui::PlaceLastItem(GuiControl* control, bool takesInput)
{
    const Rect item{Converted(ImGui::GetItemRectMin()), Converted(ImGui::GetItemRectSize())};
    GuiView::_current->Place(control, item, takesInput && ImGui::IsItemVisible());
}

void Gui::Label(const std::string& text, std::optional<Color> color)
{
    const float width = BeginControl();
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width);
    ImGui::PushStyleColor(ImGuiCol_Text, Packed(color.value_or(GuiView::_current->_skin.text)));
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopStyleColor();
    ImGui::PopTextWrapPos();
    if (ImGui::IsItemVisible())
        PlaceLastItem(GuiView::_current->Declare(text), false);
}

bool Gui::PushButton(const std::string& name, const std::string& label, Vec2 size, bool selected)
{
    const GuiSkin& skin = GuiView::_current->_skin;
    GuiControl* control = GuiView::_current->Declare(name);
    ImGui::PushStyleColor(ImGuiCol_Button, Packed(selected || control->IsPressed() ? skin.selected : skin.button));
    // The part after ## is not shown but counts towards the identifier, which keeps it from being
    // empty for a blank label.
    ImGui::Button((label + "##button").c_str(), Converted(size));
    ImGui::PopStyleColor();
    PlaceLastItem(control, IsEnabled());
    // TakeClick stands first so that it also runs for a disabled button.
    return control->TakeClick() && IsEnabled();
}

bool Gui::Button(const std::string& label, bool enabled)
{
    // Must be open before PushButton, which asks IsEnabled.
    const Enabled scope(enabled);
    return PushButton(label, label, {BeginControl(), 0}, false);
}

bool Gui::BlankButton(const std::string& name)
{
    return PushButton(name, "", Converted(ImGui::GetContentRegionAvail()), false);
}

bool Gui::Toggle(bool value, const std::string& label)
{
    GuiControl* control = GuiView::_current->Declare(label);
    // The click is applied before drawing, so the box shows the new value in the same frame.
    if (control->TakeClick() && IsEnabled())
        value = !value;
    BeginControl();
    ImGui::Checkbox(label.c_str(), &value);
    PlaceLastItem(control, IsEnabled());
    return value;
}

int Gui::SelectionGrid(int selected, const std::vector<std::string>& labels, int columns)
{
    const Row row(columns);
    int chosen = selected;
    // The loop runs on after a click, so the whole grid is drawn; the highlight follows the value
    // passed in.
    for (int i = 0; i < std::ssize(labels); ++i)
        if (PushButton(labels[i], labels[i], {BeginControl(), 0}, i == selected))
            chosen = i;
    return chosen;
}

void Gui::Space(float height)
{
    ImGui::Dummy({0, height});
}

void Gui::DrawText(const Rect& rect, const std::string& text, float fontSize, Color color)
{
    const ImFont* font = ImGui::GetFont();
    const Vec2 size = Converted(font->CalcTextSizeA(fontSize, FLT_MAX, 0, text.c_str()));
    // The foreground list lies above all windows and takes no part in the layout. The text is
    // centred and not wrapped.
    ImGui::GetForegroundDrawList()->AddText(font, fontSize, Converted(rect.Center() - size / 2.0f), Packed(color),
                                            text.c_str());
    GuiView::_current->Place(GuiView::_current->Declare(text), rect, false);
}

void Gui::DrawRect(const Rect& rect, Color color)
{
    ImGui::GetForegroundDrawList()->AddRectFilled(Converted(rect.position), Converted(rect.position + rect.size),
                                                  Packed(color));
}
} // namespace VELKO
