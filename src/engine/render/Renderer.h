#pragma once

#include "engine/render/DrawList.h"

namespace VELKO
{
/// Draws whole frames. Nothing else in the engine needs a drawing context.
class Renderer
{
public:
    /// Draws into the window whose OpenGL ES 3 context, with a stencil buffer, is current.
    /// The window must have the size given to Screen::SetWindowSize.
    static void DrawFrame();
    /// Call it before that context is destroyed.
    static void Shutdown();

    /// Draws the screen into memory, making a context without a window when there is none.
    /// Empty when the system cannot make one.
    static Bitmap Capture();
    static bool SaveScreenshot(const std::string& path);

    /// Batches the screen's picture without drawing it. The list is valid until the next frame is built.
    static const DrawList& BuildFrame();
    /// Starts reading these textures from their files where the GPU has no copy yet, so that the frame that first
    /// shows them need not. It needs no drawing context.
    static void Preload(std::span<const TexturePtr> textures);
    /// The same for the textures that these templates show from their start, for a screen about to open; only while
    /// frames are drawn, as nothing else would take them.
    static void PreloadTemplates(std::initializer_list<std::string_view> paths);
    /// Has these textures read and handed to the GPU over the next drawn frames, for what is about to show them.
    static void Warm(std::span<const TexturePtr> textures);
    /// Frees the atlas pages that the last frame did not show, but for a few shown lately, and idle render textures.
    static void ReleaseUnused();

    /// Of the last frame built.
    static int DrawCalls();
    static double TextureMegabytes();
};
} // namespace VELKO
