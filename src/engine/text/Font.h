#pragma once

#include "engine/render/Bitmap.h"
#include "engine/text/TextLayout.h"

#include <memory>
#include <unordered_map>

namespace VELKO
{
/// One face. Its measures are fractions of the font size and unhinted, so a layout holds at every scale.
class Font
{
public:
    struct Metrics
    {
        unsigned index = 0; ///< zero when the face lacks the character
        float advance = 0;
    };

    struct Raster
    {
        Bitmap pixels;   ///< premultiplied white
        Vec2 topLeft{0}; ///< from the pen, y up
    };

    /// Throws when the face's file is missing.
    static Font& Get(EFont font);
    ~Font();

    float CapHeight() const;
    Metrics MetricsOf(char32_t character);
    float Kerning(char32_t left, char32_t right);
    /// The glyph grown by `outline` pixels on all sides.
    Raster Rasterise(unsigned index, int pixelSize, float outline);

private:
    struct Face;

    explicit Font(std::string_view name);
    /// The first glyph of the text, with the advance of all of it.
    Metrics Shape(std::u32string_view text) const;

    std::unique_ptr<Face> _face;
    std::unordered_map<char32_t, Metrics> _metrics;
    std::unordered_map<std::uint64_t, float> _kerning;
};
} // namespace VELKO
