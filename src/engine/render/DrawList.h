#pragma once

#include "engine/render/Texture.h"

#include <array>
#include <span>

namespace VELKO
{
/// A rectangle of whole pixels, counted from the bottom left.
struct PixelBox
{
    int left = 0, bottom = 0, right = 0, top = 0;

    bool IsEmpty() const { return right <= left || top <= bottom; }
    bool operator==(const PixelBox&) const = default;
};

/// The triangles of one picture in drawing order, merged into as few draw calls as that order allows.
/// Building it needs no drawing context.
class DrawList
{
public:
    static constexpr int TexturesPerBatch = 4;
    /// The slot of vertices that show their colour alone.
    static constexpr std::uint8_t NoTexture = TexturesPerBatch;

    struct Vertex
    {
        float x, y;  ///< target pixels, y up
        float u, v;  ///< v counts from the top
        Pixel color; ///< premultiplied
        std::uint8_t slot;
        std::uint8_t greyscale;
    };

    enum class Stencil : std::uint8_t
    {
        Test,
        Raise, ///< writes a mask's shape in place of colour
        Lower
    };

    struct State
    {
        PixelBox clip;
        Stencil stencil = Stencil::Test;
        std::uint8_t maskDepth = 0; ///< only pixels inside this many masks are touched

        bool operator==(const State&) const = default;
    };

    struct Batch
    {
        State state;
        std::array<TexturePtr, TexturesPerBatch> textures;
        int textureCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        bool isLarge = false;
    };

    /// Empties the list, keeping its memory.
    void Reset(Vec2 targetSize);

    const State& CurrentState() const { return _state; }
    void SetState(const State& state) { _state = state; }

    /// Chooses the batch for the triangles added next and returns the slot their vertices must name.
    /// `area` is the number of pixels they cover, where known.
    std::uint8_t Bind(Texture* texture, float area = 0);
    /// Both return the new vertices for the caller to fill. A quad's corners go round it.
    Vertex* AddQuad();
    Vertex* AddTriangles(std::size_t vertexCount, std::span<const int> indices);

    /// A texture cannot be drawn into itself.
    void DropUsesOf(const Texture& texture);
    /// Drops what was added so far, which an opaque shape about to be added hides whole. Its textures are still
    /// read and held as shown ones, so that nothing is read later than it would have been.
    void Cover();

    Vec2 TargetSize() const { return _targetSize; }
    std::span<const Vertex> Vertices() const { return {_vertices.data(), _vertexCount}; }
    std::span<const std::uint32_t> Indices() const { return {_indices.data(), _indexCount}; }
    const std::vector<Batch>& Batches() const { return _batches; }
    /// Of what Cover dropped.
    const std::vector<TexturePtr>& CoveredTextures() const { return _covered; }

    /// What the target is filled with first.
    std::optional<Color> clearColor;

private:
    void Reserve(std::size_t vertexCount, std::size_t indexCount);

    Vec2 _targetSize;
    State _state;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::uint32_t _vertexCount = 0;
    std::uint32_t _indexCount = 0;
    std::vector<Batch> _batches;
    std::vector<TexturePtr> _covered;
};
} // namespace VELKO
