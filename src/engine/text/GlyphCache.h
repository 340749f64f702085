#pragma once

#include "engine/render/Texture.h"

namespace VELKO
{
class Font;

/// Keeps drawn glyphs in textures. Sizes come from a fixed ladder, so a scale tween draws each glyph only a few times.
class GlyphCache
{
public:
    struct Entry
    {
        Texture* texture = nullptr; ///< null for a blank
        Rect rect;                  ///< from the pen, in fractions of the font size
        Rect uv;
    };

    /// The step of the ladder for text that is this many pixels high on the screen.
    static int RasterSize(float pixelSize);
    /// `outline` is a fraction of the font size. The entry is valid until the next call.
    static const Entry& Get(Font& font, unsigned index, int rasterSize, float outline);
    /// Since the start of the run.
    static int RasterisedCount();
};
} // namespace VELKO
