#include "engine/render/DrawList.h"

namespace VELKO
{
namespace
{
/// Choosing among textures costs a software renderer on every pixel, so a shape that covers this much
/// of the target gets a batch, and with it a simpler shader, of its own.
constexpr float LargeShare = 0.25f;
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
}

std::uint8_t DrawList::Bind(Texture* texture, float area)
{
    const bool isLarge = area > LargeShare * _targetSize.x * _targetSize.y;
    if (!_batches.empty() && _batches.back().state == _state)
    {
        Batch& batch = _batches.back();
        const bool isSimple = batch.textureCount <= 1;
        for (int slot = 0; slot < batch.textureCount; ++slot)
        {
            if (batch.textures[slot].get() == texture && (isSimple || !isLarge))
            {
                batch.isLarge |= isLarge;
                return static_cast<std::uint8_t>(slot);
            }
        }
        if (!texture && (!isLarge || batch.textureCount == 0))
            return NoTexture;
        if (!isLarge && !batch.isLarge && batch.textureCount < TexturesPerBatch)
        {
            batch.textures[batch.textureCount] = texture->shared_from_this();
            return static_cast<std::uint8_t>(batch.textureCount++);
        }
    }

    Batch& batch = _batches.emplace_back();
    batch.state = _state;
    batch.firstIndex = _indexCount;
    batch.isLarge = isLarge;
    if (!texture)
        return NoTexture;
    batch.textures[batch.textureCount++] = texture->shared_from_this();
    return 0;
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
    _batches.back().indexCount += static_cast<std::uint32_t>(indices.size());
    _indexCount += static_cast<std::uint32_t>(indices.size());
    _vertexCount += static_cast<std::uint32_t>(vertexCount);
    return _vertices.data() + first;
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
