#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace VELKO::ArtBaker
{
/// One symbol of an SVG file, cut out as a document of its own with just the definitions it uses.
struct SpriteSource
{
    std::string name;
    std::filesystem::path file;
    std::array<float, 4> viewBox{};
    std::array<float, 4> border{}; ///< left, top, right, bottom
    int pixelWidth = 0;
    int pixelHeight = 0;
    std::string document;
};

/// The sprites of all files directly in a folder. Throws, naming the file, when one is broken.
/// <use data-sprite="characters/anna_happy" transform="..."/> draws a sprite of any folder into another.
std::vector<SpriteSource> ReadFolder(const std::filesystem::path& root, const std::filesystem::path& folder);
} // namespace VELKO::ArtBaker
