/*
 * Declares stateless helpers for indented controls, flat textures and filled rectangles.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/gui/Gui.h"

namespace VELKO::DevTools
{
/// Drawing aids for debug views.
struct GUIExt
{
    static void IndentLabel(const std::string& label, float indentWidth);
    static bool IndentToggle(bool value, const std::string& label, float indentWidth);
    static TexturePtr CreateTexture(Color color, int width, int height);
    static TexturePtr CreateSmallTexture(Color color) { return CreateTexture(color, 1, 1); }
    // Fills the rectangle directly through Gui, so no texture has to be created or kept.
    static void DrawColoredTexture(const Rect& rect, Color color) { Gui::DrawRect(rect, color); }
};
} // namespace VELKO::DevTools
