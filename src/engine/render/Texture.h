#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

#include <memory>
#include <utility>

namespace VELKO
{
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A texture that can be drawn. It reaches the graphics card only when it first is.
class Texture : public std::enable_shared_from_this<Texture>
{
public:
    static TexturePtr FromBitmap(Bitmap bitmap);
    /// From PNG or JPEG data; null when that is damaged.
    static TexturePtr Decode(std::string_view bytes);
    /// The file is read on demand, and again after Renderer::ReleaseUnused.
    static TexturePtr FromFile(std::string path, int width, int height);
    /// A clear texture without mipmaps, to be filled through Write.
    static TexturePtr Writable(int width, int height);

    Texture(int width, int height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    /// Textures of one kind are sampled alike: with mipmaps or without, each side a power of two or not.
    int SamplingKind() const;
    /// The part of a kind that says it is mipmapped.
    static constexpr int Mipmapped = 4;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }

    /// Copies premultiplied pixels into a writable texture; x and y count from the top left.
    void Write(int x, int y, const Bitmap& pixels);
    virtual Bitmap ReadPixels();
    /// Whether every pixel is known to be fully opaque.
    virtual bool IsOpaque() const { return false; }
    std::string EncodePng() { return ReadPixels().EncodePng(); }

    std::string name;

private:
    friend class Gpu;
    friend class TextureLoader;

    std::uint64_t _id;
    int _width;
    int _height;
    std::string _path;
    Bitmap _pixels;
    bool _hasMipmaps = false;
    int _dirtyTop = 0;
    int _dirtyBottom = 0;
};
} // namespace VELKO
