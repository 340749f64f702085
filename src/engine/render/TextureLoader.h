#pragma once

#include "engine/render/Texture.h"

#include <future>
#include <span>

namespace VELKO
{
/// Reads pictures from their files on threads of its own, premultiplied and with their halvings for mipmapping, so
/// that the frame that first shows one only hands it to the card. Nothing here needs a drawing context.
class TextureLoader
{
public:
    /// The art baker pads sprites for this many halvings.
    static constexpr int MaxHalvings = 3;

    /// The picture and each of its halvings, largest first; empty when the file cannot be read or is not of the
    /// expected size.
    using Levels = std::vector<Bitmap>;

    /// Reads on the calling thread.
    static Levels Read(const std::string& path, int width, int height);
    /// Each halving of a premultiplied picture, a box of four pixels becoming one.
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
