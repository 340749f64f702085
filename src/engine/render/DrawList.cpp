#include "engine/render/DrawList.h"

#include <algorithm>
#include <glm/common.hpp>

namespace VELKO
{
namespace
{
/// A software renderer runs the sampling of every picture a draw call can choose from on each of its pixels, so
/// a pixel of a draw that chooses among N pictures costs about N of one that draws from one; a draw call of its own,
/// with the change of shader and pictures that comes with it, costs about as much as one more picture sampled on
/// this many pixels. Shapes share a draw call wherever that is the cheaper of the two.
constexpr float DrawCallPixels = 12000;
/// How many draws back a shape may go to join one of its picture.
constexpr std::size_t LookBack = 32;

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
} // namespace

void DrawList::Reset(Vec2 targetSize)
{
    _targetSize = targetSize;
    _state = {.clip = {0, 0, static_cast<int>(targetSize.x), static_cast<int>(targetSize.y)}};
    _vertexCount = 0;
    _indexCount = 0;
    _batches.clear();
    _covered.clear();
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

void DrawList::Cover()
{
    for (const Batch& batch : _batches)
        for (const TexturePtr& texture : std::span(batch.textures).first(batch.textureCount))
            if (std::ranges::find(_covered, texture) == _covered.end())
                _covered.push_back(texture);
    _vertexCount = 0;
    _indexCount = 0;
    _batches.clear();
    StartOver();
}

std::optional<std::uint8_t> DrawList::SlotIn(Batch& batch, Texture* texture, float area)
{
    const auto pictures = static_cast<float>(batch.textureCount);
    for (int slot = 0; slot < batch.textureCount; ++slot)
    {
        // Its pixels pay for the other pictures of the batch.
        if (batch.textures[slot].get() == texture && area * (pictures - 1) < DrawCallPixels)
            return static_cast<std::uint8_t>(slot);
    }
    // Plain colour pays for all of them, where a batch of its own would sample none.
    if (!texture && (batch.textureCount == 0 || area * pictures < DrawCallPixels))
        return NoTexture;
    // One more picture is paid for by every pixel drawn so far, and by these for all the others.
    if (texture && batch.textureCount < TexturesPerBatch && batch.area + area * pictures < DrawCallPixels &&
        (batch.textureCount == 0 || batch.textures[0]->SamplingKind() == texture->SamplingKind()) &&
        std::ranges::none_of(std::span(batch.textures).first(batch.textureCount),
                             [&](const TexturePtr& used) { return used.get() == texture; }))
    {
        batch.textures[batch.textureCount] = texture->shared_from_this();
        return static_cast<std::uint8_t>(batch.textureCount++);
    }
    return std::nullopt;
}

std::uint8_t DrawList::Join(std::size_t batch, std::uint8_t slot, float area, const std::optional<Rect>& bounds)
{
    Batch& joined = _batches[batch];
    joined.area += area;
    if (bounds)
        joined.bounds = joined.indexCount == 0 ? *bounds : Union(joined.bounds, *bounds);
    _current = batch;
    return slot;
}

std::uint8_t DrawList::Bind(Texture* texture, float area, std::optional<Rect> bounds)
{
    if (!_batches.empty() && _batches.back().state == _state)
        if (const std::optional<std::uint8_t> slot = SlotIn(_batches.back(), texture, area))
            return Join(_batches.size() - 1, *slot, area, bounds);

    // An earlier batch of the same picture, if nothing drawn since lies under the shape.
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
            if (const std::optional<std::uint8_t> slot = SlotIn(_batches[batch], texture, area))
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
        batch.textures[batch.textureCount++] = texture->shared_from_this();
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
    if (!_runs.empty() && _runs.back().batch == _current && _runs.back().firstIndex + _runs.back().indexCount == _indexCount)
        _runs.back().indexCount += count;
    else
        _runs.push_back({static_cast<std::uint32_t>(_current), _indexCount, count});
    _indexCount += count;
    _vertexCount += static_cast<std::uint32_t>(vertexCount);
    return _vertices.data() + first;
}

void DrawList::Finish()
{
    if (!_isInOrder)
    {
        // The runs are in the order they were added, and so in order within each batch.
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
                used = Texture::Writable(1, 1);
        }
    }
    std::erase_if(_covered, [&](const TexturePtr& used) { return used.get() == &texture; });
}
} // namespace VELKO
