/*
 * Creates textures and keeps the pixels of those made in memory premultiplied; one made from a
 * file starts with just its path and size. Write fills part of a texture and records which rows
 * changed. ReadPixels gives plain, unpremultiplied colour again, working on a copy so that the
 * texture stays as it is.
 */
#include "engine/render/Texture.h"

#include <bit>

#include <algorithm>

namespace VELKO
{
namespace
{
std::uint64_t lastId = 0;
}

Texture::Texture(int width, int height) : _id(++lastId), _width(std::max(1, width)), _height(std::max(1, height)) {}

int Texture::SamplingKind() const
{
    // The three flags share one number: 256 by 100 with mipmaps gives 4 + 2 + 0 = 6.
    return (_hasMipmaps ? Mipmapped : 0) | (std::has_single_bit(static_cast<unsigned>(_width)) ? 2 : 0) |
           (std::has_single_bit(static_cast<unsigned>(_height)) ? 1 : 0);
}

TexturePtr Texture::FromBitmap(Bitmap bitmap)
{
    auto texture = std::make_shared<Texture>(bitmap.Width(), bitmap.Height());
    bitmap.Premultiply();
    texture->_pixels = std::move(bitmap);
    texture->_hasMipmaps = true;
    return texture;
}

TexturePtr Texture::Decode(std::string_view bytes)
{
    auto bitmap = Bitmap::Decode(bytes);
    return bitmap ? FromBitmap(std::move(*bitmap)) : nullptr;
}

TexturePtr Texture::FromFile(std::string path, int width, int height)
{
    auto texture = std::make_shared<Texture>(width, height);
    texture->_path = std::move(path);
    texture->_hasMipmaps = true;
    return texture;
}

TexturePtr Texture::Writable(int width, int height)
{
    auto texture = std::make_shared<Texture>(width, height);
    texture->_pixels = Bitmap(width, height);
    return texture;
}

void Texture::Write(int x, int y, const Bitmap& pixels)
{
    for (int row = 0; row < pixels.Height(); ++row)
        std::copy_n(&pixels.At(0, row), pixels.Width(), &_pixels.At(x, y + row));
    // The changed rows are one span, empty when top is not below bottom. Writing rows 10 to 15 and
    // then 4 to 6 leaves 4 to 15, including rows nobody touched.
    _dirtyTop = _dirtyTop < _dirtyBottom ? std::min(_dirtyTop, y) : y;
    _dirtyBottom = std::max(_dirtyBottom, y + pixels.Height());
}

Bitmap Texture::ReadPixels()
{
    if (!_path.empty())
        return Bitmap::Load(_path).value_or(Bitmap(_width, _height));
    Bitmap pixels = _pixels;
    pixels.Unpremultiply();
    return pixels;
}
} // namespace VELKO
