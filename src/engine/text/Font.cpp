/*
 * Measures and draws the glyphs of one typeface per Font, created on first use by Get. HarfBuzz
 * shapes text to find glyph indices, advances and kerning as fractions of the font size, and the
 * results are cached per character and per pair. FreeType draws a glyph by its index at a given
 * pixel size, with an optional outline, into a premultiplied white raster. Both libraries read the
 * same file, so an index from one is valid in the other.
 */
#include "engine/text/Font.h"

#include "engine/resources/Content.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb-ot.h>

namespace VELKO
{
namespace
{
/// In the order of EFont.
constexpr std::array FileNames{"Manrope-Medium",  "Manrope-SemiBold",      "Manrope-Bold",  "Manrope-ExtraBold",
                               "Vollkorn-Medium", "Vollkorn-MediumItalic", "Vollkorn-Bold", "Vollkorn-Black"};

// The setting covers the whole text, whatever its length.
constexpr hb_feature_t Feature(hb_tag_t tag, bool on)
{
    return {tag, on, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

/// One glyph per character, and figures as tall as capitals.
constexpr std::array Features{Feature(HB_TAG('l', 'i', 'g', 'a'), false), Feature(HB_TAG('c', 'l', 'i', 'g'), false),
                              Feature(HB_TAG('c', 'a', 'l', 't'), false), Feature(HB_TAG('l', 'n', 'u', 'm'), true)};

// FreeType takes lengths in 1/64 of a pixel: an outline of 1.5 pixels becomes 96.
constexpr float FixedPointOne = 64;

/// Turns the glyph into a bitmap and adds its coverage to the raster, which the first glyph gives its bounds.
void AddCoverage(FT_Glyph& glyph, Font::Raster& raster)
{
    // On success this frees the outline glyph and puts the bitmap glyph into the caller's pointer.
    // It is therefore taken by reference, and the caller still has to release it.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0)
        return;
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    const int width = static_cast<int>(drawn.bitmap.width);
    const int height = static_cast<int>(drawn.bitmap.rows);
    if (raster.pixels.IsEmpty())
        raster = {Bitmap(width, height), Vec2(drawn.left, drawn.top)};

    // Offset of this glyph inside the raster, where y runs down while FreeType's top runs up. If
    // the raster starts at (-1, 11) and the glyph at (0, 10), both offsets are 1. The loops leave
    // out whatever falls outside the raster.
    const int left = drawn.left - static_cast<int>(raster.topLeft.x);
    const int top = static_cast<int>(raster.topLeft.y) - drawn.top;
    for (int y = std::max(0, -top); y < std::min(height, raster.pixels.Height() - top); ++y)
    {
        for (int x = std::max(0, -left); x < std::min(width, raster.pixels.Width() - left); ++x)
        {
            // Coverage adds up to at most 255, so 200 and 100 give 255 and do not wrap around. All
            // four channels are equal, which is white multiplied by its alpha.
            Pixel& pixel = raster.pixels.At(left + x, top + y);
            const auto value =
                static_cast<std::uint8_t>(std::min(255, pixel.a + drawn.bitmap.buffer[y * drawn.bitmap.pitch + x]));
            pixel = {value, value, value, value};
        }
    }
}
} // namespace

/// FreeType draws the glyphs; HarfBuzz reads the kerning, which these faces keep in a table that FreeType skips.
struct Font::Face
{
    ~Face()
    {
        hb_font_destroy(shaper);
        // Also closes `outlines`, since the library owns the faces opened from it.
        FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
    float unitsPerEm = 1;
    float capHeight = 0;
};

Font& Font::Get(EFont font)
{
    static std::array<std::unique_ptr<Font>, FileNames.size()> fonts;
    // If the constructor throws, the slot stays empty and the next call tries again.
    auto& slot = fonts.at(ToInt(font));
    if (!slot)
        slot.reset(new Font(FileNames.at(ToInt(font))));
    return *slot;
}

Font::Font(std::string_view name) : _face(std::make_unique<Face>())
{
    // A font that is not found gives an empty path, which FT_New_Face refuses, so it ends in the
    // exception below. `_face` is complete by then, and its destructor releases what was opened.
    const std::string path = Content::Locate(fmt::format("fonts/{}.ttf", name)).value_or("");
    if (FT_Init_FreeType(&_face->library) != 0 || FT_New_Face(_face->library, path.c_str(), 0, &_face->outlines) != 0)
        throw std::runtime_error(fmt::format("Cannot read the font {}", name));

    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* tables = hb_face_create(file, 0);
    _face->shaper = hb_font_create(tables);
    // The font holds its own reference to the face and the face to the file, so only the local
    // references are dropped here.
    hb_face_destroy(tables);
    hb_blob_destroy(file);

    hb_position_t capHeight = 0;
    hb_ot_metrics_get_position_with_fallback(_face->shaper, HB_OT_METRICS_TAG_CAP_HEIGHT, &capHeight);
    // HarfBuzz positions are in font units unless a scale is set, so dividing by this gives
    // fractions of the font size: 700 of 1000 units is 0.7.
    _face->unitsPerEm = _face->outlines->units_per_EM;
    _face->capHeight = capHeight / _face->unitsPerEm;
}

Font::~Font() = default;

float Font::CapHeight() const
{
    return _face->capHeight;
}

Font::Metrics Font::Shape(std::u32string_view text) const
{
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    const std::vector<std::uint32_t> codes(text.begin(), text.end());
    hb_buffer_add_utf32(buffer.get(), codes.data(), static_cast<int>(codes.size()), 0, -1);
    // The system's locale must not choose letter forms.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    // Fills in only what is still unset, namely script and direction. The language must be set
    // before, or it would come from the locale.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_face->shaper, buffer.get(), Features.data(), Features.size());

    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    // After shaping, `codepoint` holds a glyph index and no longer a character. Empty text gives
    // index 0 and no advance.
    Metrics metrics{.index = count > 0 ? hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint : 0};
    for (const hb_glyph_position_t& position : std::span(positions, count))
        metrics.advance += position.x_advance / _face->unitsPerEm;
    return metrics;
}

Font::Metrics Font::MetricsOf(char32_t character)
{
    const auto [entry, isNew] = _metrics.try_emplace(character);
    if (isNew)
        entry->second = Shape({&character, 1});
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right)
{
    // The pair forms one key with the left character in the upper half, so "AV" and "VA" have
    // separate entries.
    const auto [entry, isNew] = _kerning.try_emplace(std::uint64_t{left} << 32 | right);
    // Kerning is what the pair's advance differs by from its parts: 1.20 - 0.65 - 0.62 gives
    // -0.07, which moves the two closer. MetricsOf writes to another map, so `entry` stays valid.
    if (isNew)
        entry->second = Shape(std::u32string{left, right}).advance - MetricsOf(left).advance - MetricsOf(right).advance;
    return entry->second;
}

Font::Raster Font::Rasterise(unsigned index, int pixelSize, float outline)
{
    Raster raster;
    FT_Glyph glyph = nullptr;
    // The size is state of the shared face and must be set before each load. No hinting is
    // applied, so that the shapes agree with the unhinted measures.
    FT_Set_Pixel_Sizes(_face->outlines, 0, pixelSize);
    if (FT_Load_Glyph(_face->outlines, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(_face->outlines->glyph, &glyph) != 0)
        return raster;

    if (FT_Stroker stroker = nullptr; outline > 0 && FT_Stroker_New(_face->library, &stroker) == 0)
    {
        FT_Stroker_Set(stroker, std::lround(outline * FixedPointOne), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Passing false keeps the original glyph, which is still needed for the inside.
        if (FT_Glyph stroke = glyph; FT_Glyph_Stroke(&stroke, stroker, false) == 0)
        {
            // The stroke goes first because it is the larger one and gives the raster its bounds.
            // The glyph then fills the middle; in reverse order the outer rim would be cut off.
            AddCoverage(stroke, raster);
            FT_Done_Glyph(stroke);
        }
        FT_Stroker_Done(stroker);
    }
    AddCoverage(glyph, raster);
    FT_Done_Glyph(glyph);
    return raster;
}
} // namespace VELKO
