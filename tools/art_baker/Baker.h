#pragma once

#include "Cache.h"

namespace VELKO::ArtBaker
{
/// Bakes every folder of SVG files under `source` into atlas pages in `output`, and writes index.txt:
///
///     page FILE WIDTH HEIGHT
///     sprite "NAME" VIEWBOX(4) BORDER(4) PIXELS(2) TRIMMED(4) PLACE(2)
///
/// A sprite lies on the page named last. Pixels count from the top left.
void Bake(const std::filesystem::path& source, const std::filesystem::path& output, const Cache& cache);
} // namespace VELKO::ArtBaker
