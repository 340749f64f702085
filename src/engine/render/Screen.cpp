/*
 * Fits the game's area into the window and converts points between the two, whose y axes run
 * opposite ways.
 */
#include "engine/render/Screen.h"

namespace VELKO
{
void Screen::SetWindowSize(int width, int height)
{
    constexpr float WidestAspect = 3.0f / 4;
    _windowSize = {std::max(1, width), std::max(1, height)};
    // A window of 1000 by 800 allows 600, leaving a side bar of 200.
    const int widest = std::max(1, static_cast<int>(_windowSize.y * WidestAspect));
    const Vec2Int size{std::min(_windowSize.x, widest), _windowSize.y};
    // The new size is stored before listeners run, and widening the bars alone does not call them.
    if (std::exchange(_size, size) != size)
        resized();
}

Vec2 Screen::FromWindow(Vec2 pixel)
{
    return {pixel.x - SideBarWidth(), Height() - pixel.y};
}

Vec2 Screen::ToWindow(Vec2 point)
{
    return {point.x + SideBarWidth(), Height() - point.y};
}

Rect Screen::ToWindow(const Rect& rect)
{
    // Flipping y swaps bottom and top, so the corners are sorted again.
    return Rect::FromCorners(ToWindow(rect.Min()), ToWindow(rect.Max()));
}
} // namespace VELKO
