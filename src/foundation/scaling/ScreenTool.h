#pragma once

#include "engine/render/Screen.h"

namespace VELKO
{
/// The screen's size in pixels.
struct ScreenTool
{
    static Vec2Int size() { return {width(), height()}; }
    static int width() { return Screen::Width(); }
    static int height() { return Screen::Height(); }
};
} // namespace VELKO
