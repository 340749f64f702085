#pragma once

#include "engine/render/Texture.h"

#include <future>
#include <span>

namespace VELKO
{
/// Reads textures from their files on threads of its own, premultiplied and with their mip levels, so
/// that the frame that first shows one only hands it to the GPU. Nothing here needs a drawing context.
class TextureLoader
{
public:
    /// The smallest mip level, counting the full size as 0; the art baker pads sprites for the levels down to it.
    static constexpr int MaxMipLevel = 3;

    /// The texture and each of its mip levels, largest first; empty when the file cannot be read or is not of the
    /// expected size.
    using Levels = std::vector<Bitmap>;

    /// Reads on the calling thread.
    static Levels Read(const std::string& path, int width, int height);
    /// The next mip level of a premultiplied texture: each box of four pixels becomes one.
    static Bitmap Halve(const Bitmap& picture);

    /// Starts reading each of these that is read from a file and is not being read already.
    static void Preload(std::span<const TexturePtr> textures);
    static bool IsPreloading(const Texture& texture);
    /// What was preloaded for the texture, waiting for it if need be; null when nothing was.
    static std::optional<Levels> Take(const Texture& texture);
    /// What was preloaded for the texture if it has been read by now; null while it is being read or when nothing was.
    static std::optional<Levels> TakeIfRead(const Texture& texture);
    /// Called once a frame has been drawn: forgets what was preloaded long ago and never shown.
    static void FrameDrawn();
    /// Forgets everything preloaded, for tests.
    static void Reset();
};
} // namespace VELKO
