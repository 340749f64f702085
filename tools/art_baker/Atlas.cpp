#include "Atlas.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace VELKO::ArtBaker
{
namespace
{
constexpr int PageSize = 2048;
constexpr int BigArea = 640 * 640;
/// Clear pixels kept around a shape, so that its edge stays soft when it is turned or shrunk.
constexpr int Margin = 3;
/// Edge pixels are repeated this far, and cells start on a grid, so that no mipmap mixes neighbours.
constexpr int Padding = 4;
constexpr int Grid = 8;

int CellSize(int pixels)
{
    return (pixels + 2 * Padding + Grid - 1) / Grid * Grid;
}

int NotPowerOfTwo(int pixels)
{
    return std::has_single_bit(static_cast<unsigned>(pixels)) ? pixels + Grid : pixels;
}

Box Trim(const Bitmap& picture)
{
    int left = picture.Width(), top = picture.Height(), right = 0, bottom = 0;
    for (int y = 0; y < picture.Height(); ++y)
    {
        for (int x = 0; x < picture.Width(); ++x)
        {
            if (picture.At(x, y).a == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right == 0)
        return {0, 0, 1, 1};
    left = std::max(0, left - Margin);
    top = std::max(0, top - Margin);
    return {left, top, std::min(picture.Width(), right + Margin) - left,
            std::min(picture.Height(), bottom + Margin) - top};
}

/// Fills a page in rows; pictures come tallest first, so each fits the height of every earlier row.
class PageLayout
{
public:
    explicit PageLayout(bool isShared) : _isShared(isShared) {}

    bool TryPlace(Placement& placement)
    {
        const int width = CellSize(placement.trimmed.width);
        const int height = CellSize(placement.trimmed.height);
        if (!_isShared && !_rows.empty())
            return false;
        auto row = std::ranges::find_if(_rows, [&](const Box& each) { return each.width + width <= PageSize; });
        if (row == _rows.end())
        {
            if (_isShared && _height + height > PageSize)
                return false;
            row = _rows.insert(row, {0, _height, 0, height});
            _height += height;
        }
        placement.x = row->width + Padding;
        placement.y = row->y + Padding;
        row->width += width;
        _width = std::max(_width, row->width);
        return true;
    }

    /// A side that is a power of two is made one step of the grid longer: a software renderer builds a shader for
    /// each mix of pages that differ in that, which costs it a frame's time, so all pages are of one kind.
    Bitmap MakePage() const { return {NotPowerOfTwo(_width), NotPowerOfTwo(_height)}; }

private:
    bool _isShared;
    int _width = 0;
    int _height = 0;
    std::vector<Box> _rows;
};

void Place(Placement& placement, std::vector<PageLayout>& layouts)
{
    const Box& box = placement.trimmed;
    const bool isBig = box.width * box.height > BigArea || CellSize(std::max(box.width, box.height)) > PageSize;
    for (placement.page = 0; placement.page < std::ssize(layouts); ++placement.page)
    {
        if (!isBig && layouts[placement.page].TryPlace(placement))
            return;
    }
    layouts.emplace_back(!isBig).TryPlace(placement);
}

void CopyPadded(const Bitmap& picture, const Placement& placement, Bitmap& page)
{
    const Box& box = placement.trimmed;
    for (int y = -Padding; y < CellSize(box.height) - Padding; ++y)
    {
        const Pixel* row = &picture.At(box.x, box.y + std::clamp(y, 0, box.height - 1));
        Pixel* target = &page.At(placement.x, placement.y + y);
        std::fill(target - Padding, target, row[0]);
        std::copy_n(row, box.width, target);
        std::fill(target + box.width, target + CellSize(box.width) - Padding, row[box.width - 1]);
    }
}
} // namespace

Atlas Pack(const std::vector<Bitmap>& pictures)
{
    Atlas atlas;
    for (const Bitmap& picture : pictures)
        atlas.placements.push_back({.trimmed = Trim(picture)});

    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t i) { return atlas.placements[i].trimmed.height; });
    std::vector<PageLayout> layouts;
    for (const std::size_t i : order)
        Place(atlas.placements[i], layouts);

    for (const PageLayout& layout : layouts)
        atlas.pages.push_back(layout.MakePage());
    for (const std::size_t i : order)
        CopyPadded(pictures[i], atlas.placements[i], atlas.pages[atlas.placements[i].page]);
    return atlas;
}
} // namespace VELKO::ArtBaker
