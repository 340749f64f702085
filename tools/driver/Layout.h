#pragma once

#include "engine/core/Json.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace VELKO
{

/// What a player would see as a flaw in the rectangles that the `ui` command answers with, on a window of the given
/// size in pixels: two texts over each other, a text over a button that it is no part of, a text that does not fit
/// its box, a text or button that the window's edge cuts, or one that something else covers. Texts behind what spans
/// the window, as behind a popup's shade, are left alone. Each line names what it found.
std::vector<std::string> LayoutFaults(const Json& ui, Vec2 window);

} // namespace VELKO
