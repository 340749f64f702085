/*
 * Runs an ImGui pass in each Update: the listeners of onGui declare controls into a context that
 * the view owns, and the finished draw lists become one mesh, which Draw paints with the glyph
 * atlas. Each declared control also has a child object that takes the pointer for it. These
 * children are matched by name from pass to pass, and those not declared again are destroyed at
 * the end of the pass.
 */
#include "engine/gui/GuiView.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/resources/Content.h"
#include "engine/scene/Fields.h"

#include <imgui.h>

namespace VELKO
{
REGISTER_COMPONENT(GuiView);

namespace
{
/// Pixels of the glyph atlas per unit of the view's space.
constexpr float GlyphDensity = 2.5f;
constexpr float UnitsPerWheelNotch = 40;
/// Nothing in the views depends on time.
constexpr float PassSeconds = 1.0f / 60;

ImVec4 Converted(Color color)
{
    return {color.r, color.g, color.b, color.a};
}

void ApplySkin(const GuiSkin& skin, ImGuiStyle& style)
{
    style.WindowBorderSize = 0;
    style.WindowMinSize = {1, 1};
    style.FrameRounding = skin.rounding;
    style.FramePadding = {2, 5};
    style.ItemSpacing = {4, 4};
    style.DisabledAlpha = 0.4f;
    // Lines become plain geometry, so they do not depend on how the atlas texture is filtered.
    style.AntiAliasedLinesUseTex = false;
    style.Colors[ImGuiCol_Text] = Converted(skin.text);
    style.Colors[ImGuiCol_CheckMark] = Converted(skin.text);
    style.Colors[ImGuiCol_WindowBg] = Converted(skin.background);
    style.Colors[ImGuiCol_Border] = Converted(skin.border);
    style.Colors[ImGuiCol_ScrollbarGrab] = Converted(skin.border);
    style.Colors[ImGuiCol_FrameBg] = Converted(skin.button);
}

TexturePtr BakeFont(const GuiSkin& skin, ImGuiIO& io)
{
    // Without a font file, GetTexDataAsAlpha8 builds the atlas from ImGui's built-in font, and the
    // global scale stays 1.
    if (const auto path = Content::Locate(skin.font))
    {
        io.Fonts->AddFontFromFileTTF(path->c_str(), skin.fontSize * GlyphDensity, nullptr,
                                     io.Fonts->GetGlyphRangesCyrillic());
        // The default size of 15 is baked at 37.5 pixels and drawn at 0.4 of that, which gives 15
        // units again.
        io.FontGlobalScale = 1 / GlyphDensity;
    }
    unsigned char* coverage = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsAlpha8(&coverage, &width, &height);
    Bitmap bitmap(width, height);
    std::transform(coverage, coverage + width * height, bitmap.Data(),
                   [](std::uint8_t alpha) {
                       return Pixel{255, 255, 255, alpha};
                   });
    return Texture::FromBitmap(std::move(bitmap));
}
} // namespace

void GuiSkin::Bind(Fields& fields)
{
    fields.Optional("font", font);
    fields.Optional("fontSize", fontSize);
    fields.Optional("rounding", rounding);
    fields.Optional("textColor", text);
    fields.Optional("backgroundColor", background);
    fields.Optional("borderColor", border);
    fields.Optional("buttonColor", button);
    fields.Optional("selectedColor", selected);
}

GuiView::GuiView()
{
    SetRaycastTarget(false);
}

GuiView::~GuiView()
{
    // DestroyContext(nullptr) would destroy the current context, which may be another view's.
    if (_context)
        ImGui::DestroyContext(_context);
}

void GuiView::Bind(Fields& fields)
{
    Graphic::Bind(fields);
    fields.Optional("space", _space);
    _skin.Bind(fields);
}

void GuiView::CreateContext()
{
    _context = ImGui::CreateContext();
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = {_space.x, _space.y};
    io.DeltaTime = PassSeconds;
    ApplySkin(_skin, ImGui::GetStyle());
    _atlas = BakeFont(_skin, io);
}

void GuiView::Update()
{
    if (!_context)
        CreateContext();
    // ImGui's current context is global, and each view has its own.
    ImGui::SetCurrentContext(_context);
    _previousControls = std::exchange(_controls, {});

    ImGui::NewFrame();
    _current = this;
    onGui();
    _current = nullptr;
    ImGui::Render();
    CollectMesh();

    // Reset only after the listeners have run, so that input arriving between two passes adds up
    // and counts once.
    _scrollDelta = 0;
    for (const auto& [name, control] : std::exchange(_previousControls, {}))
        Destroy(control->Owner());
}

GuiControl* GuiView::Declare(std::string_view label)
{
    std::string stem(Trim(label));
    std::ranges::replace_if(
        stem, [](char c) { return c == ' ' || c == '\n' || c == '/'; }, '_');
    std::string name = stem;
    for (int copy = 2; _controls.contains(name); ++copy)
        name = fmt::format("{}_{}", stem, copy);

    const auto kept = _previousControls.extract(name);
    return _controls[name] = kept ? kept.mapped().Get() : GameObject::Create(name, Owner())->AddComponent<GuiControl>();
}

void GuiView::Place(GuiControl* control, const Rect& rect, bool takesInput) const
{
    // The space has y downwards, anchors have it upwards. In a space 600 high, y from 150 to 210
    // gives anchors from 0.65 to 0.75.
    const Vec2 low = rect.position / _space;
    const Vec2 high = low + rect.size / _space;
    control->Owner()->SetAnchors({low.x, 1 - high.y}, {high.x, 1 - low.y});
    control->SetRaycastTarget(takesInput);
}

void GuiView::CollectMesh()
{
    _vertices.clear();
    _indices.clear();
    const Rect area = Owner()->LocalRect();
    const ImDrawData* data = ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount))
    {
        // Each list numbers its vertices from zero, so its indices are shifted to their place in
        // the shared array.
        const int first = static_cast<int>(_vertices.size());
        for (const ImDrawVert& vertex : list->VtxBuffer)
        {
            const Vec2 fraction{vertex.pos.x / _space.x, 1 - vertex.pos.y / _space.y};
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
            _vertices.push_back({area.position + area.size * fraction,
                                 {vertex.uv.x, vertex.uv.y},
                                 {color.x, color.y, color.z, color.w}});
        }
        for (const ImDrawIdx index : list->IdxBuffer)
            _indices.push_back(first + index);
    }
}

void GuiView::Draw(Painter& painter)
{
    if (!_indices.empty())
        painter.DrawMesh(_atlas.get(), _vertices, _indices);
}

void GuiView::OnDrag(const PointerEvent& event)
{
    // From pixels to units: 96 pixels on a screen 1920 high are 30 units of a space 600 high.
    _scrollDelta += event.delta.y * _space.y / Screen::Size().y;
}

void GuiView::OnScroll(const PointerEvent& event)
{
    _scrollDelta -= event.scroll.y * UnitsPerWheelNotch;
}
} // namespace VELKO
