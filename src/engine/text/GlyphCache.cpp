/*
 * Keeps drawn glyphs in texture pages and returns, for each, the page with its quad and texture
 * area. RasterSize picks one of a few fixed sizes, and Get looks up the glyph at that size or has
 * the Font draw it and packs it into a row. Quads are fractions of the font size, so one raster
 * serves many text sizes. When all pages are full, everything is dropped and filled again.
 */
#include "engine/text/GlyphCache.h"

#include "engine/text/Font.h"

namespace VELKO
{
namespace
{
constexpr std::array Ladder{16, 23, 32, 45, 64, 90, 128, 181, 256};
/// Glyphs land between pixels. Small ones stay sharp there only when drawn larger than they show.
constexpr float Oversampling = 1.41f;
constexpr float SmallText = 64;

constexpr int PageSize = 1024;
constexpr std::size_t MaxPages = 4;
// One clear pixel for each of two neighbouring quads, which thus touch but do not overlap.
constexpr int Gap = 2;
constexpr int RowHeightStep = 8;
constexpr float OutlineStepsPerPixel = 2;
constexpr float MaxOutline = 0.5f;

struct Key
{
    const Font* font;
    unsigned index;
    int size;
    int outlineSteps;

    bool operator==(const Key&) const = default;
};

struct KeyHash
{
    std::size_t operator()(const Key& key) const
    {
        // Only spreads the keys; equality is decided by comparing all fields.
        const std::size_t packed =
            key.index | static_cast<std::size_t>(key.size) << 16 | static_cast<std::size_t>(key.outlineSteps) << 32;
        return std::hash<const Font*>()(key.font) * 31 + packed;
    }
};

/// A strip of a page that takes glyphs of one height.
struct Row
{
    Texture* page;
    int top;
    int height;
    int usedWidth = Gap;
};

std::unordered_map<Key, GlyphCache::Entry, KeyHash> entries;
std::vector<TexturePtr> pages;
std::vector<Row> rows;
int rasterisedCount = 0;

Row& RowFor(int width, int height)
{
    // Rounds up so that similar heights share rows: 21 becomes 24, and 24 stays 24.
    height = (height + RowHeightStep - 1) / RowHeightStep * RowHeightStep;
    for (Row& row : rows)
    {
        if (row.height == height && row.usedWidth + width <= PageSize)
            return row;
    }

    // Without rows this starts at the page's end, which forces a new page. Otherwise the last row
    // is on the newest page, the only one that gets new rows.
    int top = rows.empty() ? PageSize : rows.back().top + rows.back().height;
    if (top + height > PageSize)
    {
        // Starting afresh is safe in mid-frame: draw lists keep the pages that they use.
        if (pages.size() == MaxPages)
        {
            // Entries and rows point to the pages, so all three must be emptied together.
            entries.clear();
            rows.clear();
            pages.clear();
        }
        pages.push_back(Texture::Writable(PageSize, PageSize));
        top = Gap;
    }
    return rows.emplace_back(Row{pages.back().get(), top, height});
}

GlyphCache::Entry Store(const Font::Raster& raster, float size)
{
    const Bitmap& pixels = raster.pixels;
    if (pixels.IsEmpty())
        return {};
    Row& row = RowFor(pixels.Width() + Gap, pixels.Height() + Gap);
    row.page->Write(row.usedWidth, row.top, pixels);

    // The quad takes in one clear pixel on each side, so that filtering can soften the glyph's edges.
    const Vec2 extent = Vec2(pixels.Width(), pixels.Height()) + 2.0f;
    // In a raster of 10 by 12 with its top left at (1, 11), extent is (12, 14) and this is (0,
    // -2). Texture rows run down, so the texture area starts at the bottom edge and has a negative
    // height.
    const Vec2 bottomLeft = raster.topLeft - Vec2(1, extent.y - 1);
    const Vec2 texel(row.usedWidth - 1, row.top - 1 + extent.y);
    row.usedWidth += pixels.Width() + Gap;
    return {
        row.page, {bottomLeft / size, extent / size}, {texel / Vec2(PageSize), extent * Vec2(1, -1) / Vec2(PageSize)}};
}
} // namespace

int GlyphCache::RasterSize(float pixelSize)
{
    // Size 20 wants 28.2 and gets 32. Size 100 needs no extra and gets 128, and sizes above the
    // ladder get 256.
    const float wanted = std::max(pixelSize, std::min(pixelSize, SmallText) * Oversampling);
    const auto step = std::ranges::lower_bound(Ladder, wanted);
    return step == Ladder.end() ? Ladder.back() : *step;
}

// The reference holds until a later call empties the full cache, so copy the entry to keep it
// longer.
const GlyphCache::Entry& GlyphCache::Get(Font& font, unsigned index, int rasterSize, float outline)
{
    // `outline` is a fraction of the font size. At size 32, 0.04 gives 2.56, rounded to 3 half
    // pixels, so nearly equal outlines share a raster.
    const int outlineSteps =
        outline > 0 ? RoundToInt(std::min(outline, MaxOutline) * rasterSize * OutlineStepsPerPixel) : 0;
    const Key key{&font, index, rasterSize, outlineSteps};
    if (const auto found = entries.find(key); found != entries.end())
        return found->second;

    ++rasterisedCount;
    const Entry entry = Store(font.Rasterise(index, rasterSize, outlineSteps / OutlineStepsPerPixel), rasterSize);
    // Inserted only after Store, which may clear the map. Empty glyphs are kept too and are not
    // drawn again.
    return entries[key] = entry;
}

int GlyphCache::RasterisedCount()
{
    return rasterisedCount;
}
} // namespace VELKO
