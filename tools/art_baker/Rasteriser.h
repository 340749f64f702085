#pragma once

#include "SpriteSource.h"

namespace VELKO::ArtBaker
{
/// Draws a sprite with rsvg-convert and returns the PNG data. Throws, naming the file, when that fails.
std::string Rasterise(const SpriteSource& sprite);
} // namespace VELKO::ArtBaker
