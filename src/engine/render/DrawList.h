#pragma once

#include "engine/render/Texture.h"

#include <array>
#include <optional>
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

/// The triangles of one texture in drawing order, merged into as few draw calls as that order allows.
/// Building it needs no drawing context.
class DrawList
{
public:
    /// A draw may sample several textures of one kind (see Texture::SamplingKind): a software renderer builds a
    /// shader for each mix of kinds that a draw call samples, which takes it 40 to 80 ms, so mixes are kept few.
    /// A draw call of a kind without mipmaps samples any texture it has only at full size.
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

    /// Where a shape lies: a rectangle in a space of its own, and the map from there to target pixels.
    struct Place
    {
        Rect local;
        Affine toPixels;
    };

    struct Batch
    {
        State state;
        std::array<TexturePtr, TexturesPerBatch> textures;
        int textureCount = 0;
        /// Of its textures, as they are sampled.
        int samplingKind = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// The pixels its shapes cover, counted as often as they are covered.
        float area = 0;
        /// Around its shapes, in target pixels.
        Rect bounds;
    };

    /// Empties the list, keeping its memory.
    void Reset(Vec2 targetSize);

    const State& CurrentState() const { return _state; }
    void SetState(const State& state) { _state = state; }

    /// Chooses the batch for the triangles added next and returns the slot their vertices must name.
    /// `area` is the number of pixels they cover, or that the whole shape they are a piece of covers; `bounds`, in
    /// target pixels, lies around them, and without it they are drawn after all that came before.
    std::uint8_t Bind(Texture* texture, float area = 0, std::optional<Rect> bounds = {});
    /// The same for triangles that lie within `place`, which can then be seen to be hidden. `texelsPerPixel`, where
    /// known, is the most texels of the texture that any of their pixels spans, as the GPU measures it.
    std::uint8_t Bind(Texture* texture, float area, const Place& place, float texelsPerPixel = 0);
    /// Both return the new vertices for the caller to fill. A quad's corners go round it.
    Vertex* AddQuad();
    Vertex* AddTriangles(std::size_t vertexCount, std::span<const int> indices);

    /// A texture cannot be drawn into itself.
    void DropUsesOf(const Texture& texture);
    /// Drops what was added so far, which an opaque shape about to be added hides whole. Its textures are still
    /// read and held as shown ones, so that nothing is read later than it would have been.
    void Cover();
    /// For a shape about to be added that paints `opaque` whole, inside `clip` in target pixels: leaves out the shapes
    /// added since the list was last finished that lie wholly under it, or covers the list if it hides the whole
    /// target. The batches keep their textures, as for Cover; shapes that write a mask stay.
    void Occlude(const Place& opaque, const Rect& clip);

    /// Puts the triangles of each batch together once all are added; what is added later is drawn after them.
    void Finish();

    Vec2 TargetSize() const { return _targetSize; }
    std::span<const Vertex> Vertices() const { return {_vertices.data(), _vertexCount}; }
    std::span<const std::uint32_t> Indices() const { return {_indices.data(), _indexCount}; }
    const std::vector<Batch>& Batches() const { return _batches; }
    /// Whether what it draws leaves no pixel of the target clear: an opaque shape covers all of it.
    bool FillsTarget() const { return _isCovered; }
    /// Of what Cover dropped.
    const std::vector<TexturePtr>& CoveredTextures() const { return _covered; }

    /// What the target is filled with first.
    std::optional<Color> clearColor;

private:
    /// Triangles added one after another to one batch.
    struct Run
    {
        std::uint32_t batch = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// Around its shapes, if each of them said where it lies.
        std::optional<Rect> bounds;
        /// Where its shapes lie, if all were bound with one map to the target.
        std::optional<Place> place;
        bool isHidden = false;
    };

    void Reserve(std::size_t vertexCount, std::size_t indexCount);
    /// Has the textures of a batch that is left out still read and held as shown.
    void KeepTexturesOf(const Batch& batch);
    /// Forgets which batches are still open, with no batches left.
    void StartOver();
    /// The slot in `batch` for triangles of this texture and area, if they may join it.
    static std::optional<std::uint8_t> SlotIn(Batch& batch, Texture* texture, int kind, float area);
    std::uint8_t BindOfKind(Texture* texture, int kind, float area, const std::optional<Rect>& bounds);
    std::uint8_t Join(std::size_t batch, std::uint8_t slot, float area, const std::optional<Rect>& bounds);

    Vec2 _targetSize;
    State _state;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::uint32_t _vertexCount = 0;
    std::uint32_t _indexCount = 0;
    std::vector<Batch> _batches;
    std::vector<TexturePtr> _covered;
    bool _isCovered = false;
    /// Where triangles go.
    std::size_t _current = 0;
    /// Of the shape being added.
    std::optional<Rect> _shapeBounds;
    std::optional<Place> _shapePlace;
    /// Batches from here on may still take triangles out of turn; those before were finished.
    std::size_t _firstOpen = 0;
    std::uint32_t _firstOpenIndex = 0;
    std::vector<Run> _runs;
    bool _isInOrder = true;
    std::vector<std::uint32_t> _ordered;
};
} // namespace VELKO
