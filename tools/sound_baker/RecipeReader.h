#pragma once

#include "Score.h"

#include <filesystem>
#include <vector>

namespace VELKO::SoundBaker
{

/// Reads the sounds of one recipe file (see content/sounds/README.md). Throws an error naming the file and the line.
std::vector<Score> ReadRecipes(const std::filesystem::path& file);

} // namespace VELKO::SoundBaker
