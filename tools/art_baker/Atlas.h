#pragma once

#include "engine/render/Bitmap.h"

#include <vector>

namespace VELKO::ArtBaker
{
struct Box
{
    int x = 0, y = 0, width = 0, height = 0;
};

/// Where the visible part of a picture was put.
struct Placement
{
    Box trimmed; ///< within the picture
    int page = 0;
    int x = 0;
    int y = 0;
};

struct Atlas
{
    std::vector<Bitmap> pages;
    std::vector<Placement> placements; ///< in the order of the pictures
};

/// Trims and packs pictures. A big one gets a page of its own, so that it is loaded only when shown.
Atlas Pack(const std::vector<Bitmap>& pictures);
} // namespace VELKO::ArtBaker
