#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/render/TextureLoader.h"

#include <deque>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace VELKO
{
/// The only code that speaks OpenGL ES. It owns the GPU's copy of every texture.
class Gpu
{
public:
    /// Null while there is no drawing context.
    static Gpu* Current();
    /// Starts using the context that is current on this thread.
    static Gpu& Attach();
    /// Makes a context without a window unless one is attached; null when the system offers none.
    static Gpu* AttachOffscreen();
    /// Forgets the context; destroying that frees what was made in it.
    static void Detach();

    /// Draws into `viewport` of the window and fills the rest with `barColor`.
    void DrawToWindow(const DrawList& list, const PixelBox& viewport, Color barColor);
    /// Carries out what was to be drawn into the texture.
    void Flush(RenderTexture& target);
    Bitmap Read(RenderTexture& target);

    /// Starts a frame, frees the copies of textures that are gone, and hands the GPU a slice of what is being warmed.
    void BeginFrame();
    /// Has these atlas pages read on the loader's threads, a few at a time, and handed to the GPU a slice a drawn
    /// frame, so that they are there before they are first shown. Until the next releases they stay as if they had been
    /// shown.
    void Warm(std::span<const TexturePtr> textures);
    /// Frees the textures that can be read from their files again and that were neither shown nor warmed since the last
    /// few releases: what stays follows the screens shown lately, whatever their size.
    void ReleaseUnused();
    /// Whether the GPU has the texture's copy.
    bool Holds(const Texture& texture) const;
    std::size_t TextureBytes() const;

private:
    struct Resource
    {
        std::weak_ptr<Texture> owner;
        unsigned texture = 0;
        unsigned framebuffer = 0;
        unsigned stencil = 0;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
        /// The releases before the texture was last shown or warmed.
        std::uint64_t lastRelease = 0;
        /// What is still to be handed to the GPU of an atlas page being warmed, from `pendingLevel` and `pendingRow`
        /// on.
        TextureLoader::Levels pending;
        std::size_t pendingLevel = 0;
        int pendingRow = 0;
    };

    struct Program
    {
        unsigned handle = 0;
        int projection = 0;
    };

    Gpu();

    Resource& Upload(Texture& texture);
    void Allocate(Texture& texture, Resource& resource);
    void AllocateFromFile(const Texture& texture, Resource& resource);
    static void StartTexture(Texture& texture, Resource& resource);
    static void UploadPending(Resource& resource, std::size_t bytes);
    void StepWarming();
    void DeleteReleased();
    static void AddFramebuffer(const Texture& texture, Resource& resource);
    template <class Predicate>
    void FreeIf(Predicate shouldFree);
    const Program& ProgramFor(int textureCount, bool writesMask);
    void PrepareTextures(const DrawList& list);
    void Execute(const DrawList& list, const PixelBox& viewport, bool topRowFirst);
    void WarmShaders();
    void DrawWarmingShape(int textureCount, unsigned texture, unsigned sampler, const DrawList::State& state,
                          bool topRowFirst);

    std::unordered_map<std::uint64_t, Resource> _resources;
    std::map<std::pair<int, bool>, Program> _programs;
    std::uint64_t _frame = 0;
    std::uint64_t _releases = 0;
    /// Pages to warm, in the order asked, and what the loader has read of them so far.
    std::deque<std::pair<std::uint64_t, std::weak_ptr<Texture>>> _warming;
    std::unordered_set<std::uint64_t> _warmingIds;
    std::unordered_map<std::uint64_t, TextureLoader::Levels> _warmRead;
    /// Released copies still to be deleted, with their sizes.
    std::deque<std::pair<unsigned, std::size_t>> _released;
    /// The texture whose levels are being handed to the GPU, or 0.
    std::uint64_t _uploading = 0;
    /// How many of the shaders that frames may need have been made so far, and what they were made with.
    std::size_t _warmedShaders = 0;
    /// One of each kind but the last, which samples an atlas page.
    std::array<unsigned, 3> _warmingPictures{};
    /// Samples a mipmapped texture from its full-size level only.
    unsigned _fullSizeSampler = 0;
    unsigned _warmingTarget = 0;
    unsigned _warmingTargetPixels = 0;
    unsigned _warmingTargetStencil = 0;
};
} // namespace VELKO
