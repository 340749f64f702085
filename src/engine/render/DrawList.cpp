#include "engine/render/DrawList.h"

#include <algorithm>
#include <glm/common.hpp>

namespace VELKO
{
namespace
{
/// A software renderer runs the sampling of every texture a draw call can choose from on each of its pixels, so
/// a pixel of a draw call that chooses among N textures costs about N of one that draws from one; a draw call of its
/// own, with the change of shader and textures that comes with it, costs about as much as one more texture sampled on
/// this many pixels. Shapes share a draw call wherever that is the cheaper of the two.
constexpr float DrawCallPixels = 12000;
/// How many draw calls back a shape may go to join an earlier draw call of its texture.
constexpr std::size_t LookBack = 32;
/// Where a pixel spans no more texels than this, the GPU would take them from the full size of a texture with
/// mip levels (with the shader's bias, up to 1.93 texels), so sampling only that gives the same pixels.
constexpr float LevelZeroTexelsPerPixel = 1.5f;
/// A software renderer takes nearly twice as long for a pixel sampled from mip levels as for one from the full size;
/// below this many pixels that is not worth a draw call of its own.
constexpr float LevelZeroPixels = 2 * DrawCallPixels;

/// With a pixel between them, so that the smoothing of an edge does not reach over.
bool Overlap(const Rect& a, const Rect& b)
{
    return a.position.x < b.Max().x + 1 && b.position.x < a.Max().x + 1 && a.position.y < b.Max().y + 1 &&
           b.position.y < a.Max().y + 1;
}

Rect Union(const Rect& a, const Rect& b)
{
    return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

/// Cards place corners to a 256th of a pixel, so what lies out by less covers no other pixel.
constexpr float Slack = 1.0f / 256;

bool IsInside(Vec2 point, const Rect& rect, float slack)
{
    return point.x >= rect.Min().x - slack && point.y >= rect.Min().y - slack && point.x <= rect.Max().x + slack &&
           point.y <= rect.Max().y + slack;
}

bool IsInside(const Rect& inner, const Rect& outer)
{
    return IsInside(inner.Min(), outer, Slack) && IsInside(inner.Max(), outer, Slack);
}

std::array<Vec2, 4> Corners(const Rect& rect, const Affine& map)
{
    return {map.Point(rect.Min()), map.Point({rect.Max().x, rect.Min().y}), map.Point(rect.Max()),
            map.Point({rect.Min().x, rect.Max().y})};
}

bool IsSame(const Affine& a, const Affine& b)
{
    return a.x == b.x && a.y == b.y && a.origin == b.origin;
}
} // namespace

void DrawList::Reset(Vec2 targetSize)
{
    _targetSize = targetSize;
    _state = {.clip = {0, 0, static_cast<int>(targetSize.x), static_cast<int>(targetSize.y)}};
    _vertexCount = 0;
    _indexCount = 0;
    _batches.clear();
    _covered.clear();
    _isCovered = false;
    clearColor.reset();
    StartOver();
}

void DrawList::StartOver()
{
    _current = 0;
    _firstOpen = 0;
    _firstOpenIndex = 0;
    _runs.clear();
    _isInOrder = true;
}

void DrawList::KeepTexturesOf(const Batch& batch)
{
    for (const TexturePtr& texture : std::span(batch.textures).first(batch.textureCount))
        if (std::ranges::find(_covered, texture) == _covered.end())
            _covered.push_back(texture);
}

void DrawList::Cover()
{
    for (const Batch& batch : _batches)
        KeepTexturesOf(batch);
    _vertexCount = 0;
    _indexCount = 0;
    _batches.clear();
    _isCovered = true;
    StartOver();
}

void DrawList::Occlude(const Place& opaque, const Rect& clip)
{
    const float pixelsPerUnit =
        std::sqrt(std::abs(opaque.toPixels.x.x * opaque.toPixels.y.y - opaque.toPixels.x.y * opaque.toPixels.y.x));
    if (pixelsPerUnit == 0)
        return;
    // Tested in the opaque shape's own space, where it is a rectangle.
    const Affine toOpaque = opaque.toPixels.Inverse();
    const float slack = Slack / pixelsPerUnit;
    const auto isUnder = [&](const std::array<Vec2, 4>& corners)
    {
        return std::ranges::all_of(corners,
                                   [&](Vec2 corner) { return IsInside(toOpaque.Point(corner), opaque.local, slack); });
    };

    const Rect target{Vec2(0), _targetSize};
    if (IsInside(target, clip) && isUnder(Corners(target, Affine())))
        return Cover();
    for (Run& run : _runs)
    {
        Batch& batch = _batches[run.batch];
        if (run.isHidden || !run.bounds || batch.state.stencil != Stencil::Test)
            continue;
        // What the GPU clips of it need not be hidden.
        const PixelBox& ownClip = batch.state.clip;
        const Rect shown = run.bounds->Intersection(
            Rect::FromCorners(Vec2(ownClip.left, ownClip.bottom), Vec2(ownClip.right, ownClip.top)));
        if (!IsInside(shown, clip))
            continue;
        if (!isUnder(run.place ? Corners(run.place->local, run.place->toPixels) : Corners(*run.bounds, Affine())))
            continue;
        run.isHidden = true;
        batch.indexCount -= run.indexCount;
        _isInOrder = false;
    }
}

std::optional<std::uint8_t> DrawList::SlotIn(Batch& batch, Texture* texture, int kind, float area)
{
    const auto pictures = static_cast<float>(batch.textureCount);
    for (int slot = 0; slot < batch.textureCount; ++slot)
    {
        // Its pixels pay for the other textures of the batch.
        if (batch.textures[slot].get() == texture && batch.samplingKind == kind &&
            area * (pictures - 1) < DrawCallPixels)
            return static_cast<std::uint8_t>(slot);
    }
    // Plain colour pays for all of them, where a batch of its own would sample none.
    if (!texture && (batch.textureCount == 0 || area * pictures < DrawCallPixels))
        return NoTexture;
    // One more texture is paid for by every pixel drawn so far, and by these for all the others.
    if (texture && batch.textureCount < TexturesPerBatch && batch.area + area * pictures < DrawCallPixels &&
        (batch.textureCount == 0 || batch.samplingKind == kind) &&
        std::ranges::none_of(std::span(batch.textures).first(batch.textureCount),
                             [&](const TexturePtr& used) { return used.get() == texture; }))
    {
        batch.samplingKind = kind;
        batch.textures[batch.textureCount] = texture->shared_from_this();
        return static_cast<std::uint8_t>(batch.textureCount++);
    }
    return std::nullopt;
}

std::uint8_t DrawList::Join(std::size_t batch, std::uint8_t slot, float area, const std::optional<Rect>& bounds)
{
    Batch& joined = _batches[batch];
    joined.area += area;
    _shapeBounds = bounds;
    _shapePlace.reset();
    if (bounds)
        joined.bounds = joined.indexCount == 0 ? *bounds : Union(joined.bounds, *bounds);
    _current = batch;
    return slot;
}

std::uint8_t DrawList::Bind(Texture* texture, float area, const Place& place, float texelsPerPixel)
{
    int kind = texture ? texture->SamplingKind() : 0;
    if ((kind & Texture::Mipmapped) && texelsPerPixel > 0 && texelsPerPixel <= LevelZeroTexelsPerPixel &&
        area >= LevelZeroPixels && _state.stencil == Stencil::Test)
        kind &= ~Texture::Mipmapped;
    const std::uint8_t slot = BindOfKind(texture, kind, area, place.toPixels.Bounds(place.local));
    _shapePlace = place;
    return slot;
}

std::uint8_t DrawList::Bind(Texture* texture, float area, std::optional<Rect> bounds)
{
    return BindOfKind(texture, texture ? texture->SamplingKind() : 0, area, bounds);
}

std::uint8_t DrawList::BindOfKind(Texture* texture, int kind, float area, const std::optional<Rect>& bounds)
{
    if (!_batches.empty() && _batches.back().state == _state)
        if (const std::optional<std::uint8_t> slot = SlotIn(_batches.back(), texture, kind, area))
            return Join(_batches.size() - 1, *slot, area, bounds);

    // An earlier batch of the same texture, if nothing drawn since lies under the shape.
    if (bounds && !_batches.empty())
    {
        const std::size_t last = _batches.size() - 1;
        const std::size_t first = std::max(_firstOpen, last > LookBack ? last - LookBack : 0);
        for (std::size_t batch = last; batch-- > first;)
        {
            const Batch& later = _batches[batch + 1];
            if (later.indexCount > 0 && Overlap(later.bounds, *bounds))
                break;
            if (_batches[batch].state != _state || _batches[batch].indexCount == 0)
                continue;
            if (const std::optional<std::uint8_t> slot = SlotIn(_batches[batch], texture, kind, area))
            {
                _isInOrder = false;
                return Join(batch, *slot, area, bounds);
            }
        }
    }

    Batch& batch = _batches.emplace_back();
    batch.state = _state;
    batch.firstIndex = _indexCount;
    const std::uint8_t slot = texture ? 0 : NoTexture;
    if (texture)
    {
        batch.samplingKind = kind;
        batch.textures[batch.textureCount++] = texture->shared_from_this();
    }
    return Join(_batches.size() - 1, slot, area, bounds);
}

void DrawList::Reserve(std::size_t vertexCount, std::size_t indexCount)
{
    if (_vertexCount + vertexCount > _vertices.size())
        _vertices.resize(2 * (_vertexCount + vertexCount));
    if (_indexCount + indexCount > _indices.size())
        _indices.resize(2 * (_indexCount + indexCount));
}

DrawList::Vertex* DrawList::AddQuad()
{
    static constexpr std::array QuadIndices{0, 1, 2, 0, 2, 3};
    return AddTriangles(4, QuadIndices);
}

DrawList::Vertex* DrawList::AddTriangles(std::size_t vertexCount, std::span<const int> indices)
{
    Reserve(vertexCount, indices.size());
    const std::uint32_t first = _vertexCount;
    std::uint32_t* target = _indices.data() + _indexCount;
    for (const int index : indices)
        *target++ = first + index;
    const auto count = static_cast<std::uint32_t>(indices.size());
    _batches[_current].indexCount += count;
    // Shapes placed alike stay one run, which is hidden only as a whole.
    Run* last = _runs.empty() ? nullptr : &_runs.back();
    const bool isPlacedAlike =
        last && (last->place && _shapePlace ? IsSame(last->place->toPixels, _shapePlace->toPixels)
                                            : !last->place && !_shapePlace);
    if (last && last->batch == _current && !last->isHidden && last->firstIndex + last->indexCount == _indexCount &&
        isPlacedAlike)
    {
        last->indexCount += count;
        last->bounds = last->bounds && _shapeBounds ? std::optional(Union(*last->bounds, *_shapeBounds)) : std::nullopt;
        if (last->place)
            last->place->local = Union(last->place->local, _shapePlace->local);
    }
    else
    {
        _runs.push_back({static_cast<std::uint32_t>(_current), _indexCount, count, _shapeBounds, _shapePlace});
    }
    _indexCount += count;
    _vertexCount += static_cast<std::uint32_t>(vertexCount);
    return _vertices.data() + first;
}

void DrawList::Finish()
{
    if (!_isInOrder)
    {
        // The runs are in the order they were added, and so in order within each batch.
        std::erase_if(_runs, [](const Run& run) { return run.isHidden; });
        std::ranges::stable_sort(_runs, {}, &Run::batch);
        _ordered.clear();
        for (std::size_t i = 0; i < _runs.size(); ++i)
        {
            const Run& run = _runs[i];
            // The batch that was last when the list was finished before goes on where it ended.
            if (run.batch >= _firstOpen && (i == 0 || _runs[i - 1].batch != run.batch))
                _batches[run.batch].firstIndex = _firstOpenIndex + static_cast<std::uint32_t>(_ordered.size());
            _ordered.insert(_ordered.end(), _indices.begin() + run.firstIndex,
                            _indices.begin() + run.firstIndex + run.indexCount);
        }
        std::ranges::copy(_ordered, _indices.begin() + _firstOpenIndex);
        _indexCount = _firstOpenIndex + static_cast<std::uint32_t>(_ordered.size());

        // Batches whose shapes were all hidden draw nothing.
        const auto empty = std::remove_if(_batches.begin() + static_cast<std::ptrdiff_t>(_firstOpen), _batches.end(),
                                          [this](const Batch& batch)
                                          {
                                              if (batch.indexCount > 0)
                                                  return false;
                                              KeepTexturesOf(batch);
                                              return true;
                                          });
        _batches.erase(empty, _batches.end());
    }
    _runs.clear();
    _isInOrder = true;
    _firstOpen = _batches.size();
    _firstOpenIndex = _indexCount;
}

void DrawList::DropUsesOf(const Texture& texture)
{
    for (Batch& batch : _batches)
    {
        for (TexturePtr& used : batch.textures)
        {
            if (used.get() == &texture)
            {
                used = Texture::Writable(1, 1);
                _isCovered = false;
            }
        }
    }
    std::erase_if(_covered, [&](const TexturePtr& used) { return used.get() == &texture; });
}
} // namespace VELKO
