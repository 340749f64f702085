#pragma once

#include "engine/render/RenderTexture.h"

#include <map>
#include <unordered_map>

namespace VELKO
{
/// The only code that speaks OpenGL ES. It owns the card's copy of every texture.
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

    /// Starts a frame and frees the copies of textures that are gone.
    void BeginFrame();
    /// Frees the textures that can be read from their files again and that the last frame did not show, but for those
    /// shown most lately, up to a budget.
    void ReleaseUnused();
    /// Whether the card has the texture's copy.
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
    };

    struct Program
    {
        unsigned handle = 0;
        int projection = 0;
    };

    Gpu();

    Resource& Upload(Texture& texture);
    static void Allocate(Texture& texture, Resource& resource);
    static void AllocateFromFile(const Texture& texture, Resource& resource);
    static void AddFramebuffer(const Texture& texture, Resource& resource);
    template <class Predicate>
    void FreeIf(Predicate shouldFree);
    const Program& ProgramFor(int textureCount, bool writesMask);
    void PrepareTextures(const DrawList& list);
    void Execute(const DrawList& list, const PixelBox& viewport, bool topRowFirst);

    std::unordered_map<std::uint64_t, Resource> _resources;
    std::map<std::pair<int, bool>, Program> _programs;
    std::uint64_t _frame = 0;
};
} // namespace VELKO
