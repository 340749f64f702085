/*
 * Turns encoded images into rows of four-byte pixels and back into PNG, and converts colours
 * between straight and premultiplied alpha. Both ways of loading end in one reader, which reports
 * failure as an empty optional, while encoding reports it as an empty string.
 */
#include "engine/render/Bitmap.h"

#include <SDL2/SDL_image.h>
#include <png.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace VELKO
{
namespace
{
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::optional<Bitmap> Read(SDL_RWops* source)
{
    // SDL_TRUE hands the source over to IMG_Load_RW, which closes it even when decoding fails.
    Surface surface(source ? IMG_Load_RW(source, SDL_TRUE) : nullptr, SDL_FreeSurface);
    // RGBA32 means r, g, b, a in byte order on any platform, which the cast to Pixel below relies
    // on.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    Bitmap bitmap(surface->w, surface->h);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    // Rows are copied singly because the pitch may include padding after the last pixel.
    for (int y = 0; y < surface->h; ++y, row += surface->pitch)
        std::copy_n(reinterpret_cast<const Pixel*>(row), surface->w, &bitmap.At(0, y));
    return bitmap;
}
} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill)
{
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes)
{
    return Read(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

std::optional<Bitmap> Bitmap::Load(const std::string& path)
{
    return Read(SDL_RWFromFile(path.c_str(), "rb"));
}

std::string Bitmap::EncodePng() const
{
    if (IsEmpty())
        return {};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = _width;
    image.height = _height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;

    // An upper bound for the buffer; the write then sets `size` to the bytes really used.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, Data(), 0, nullptr))
        return {};
    return bytes.substr(0, size);
}

bool Bitmap::SavePng(const std::string& path) const
{
    const std::string bytes = EncodePng();
    if (bytes.empty())
        return false;
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes the buffer, so a late write error still shows in good().
    file.close();
    return file.good();
}

void Bitmap::Premultiply()
{
    for (Pixel *pixel = Data(), *end = pixel + _pixels.size(); pixel != end; ++pixel)
    {
        if (pixel->a == 255)
            continue;
        // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
        pixel->r = static_cast<std::uint8_t>((pixel->r * pixel->a + 127) / 255);
        pixel->g = static_cast<std::uint8_t>((pixel->g * pixel->a + 127) / 255);
        pixel->b = static_cast<std::uint8_t>((pixel->b * pixel->a + 127) / 255);
    }
}

void Bitmap::Unpremultiply()
{
    for (Pixel& pixel : _pixels)
    {
        if (pixel.a == 0 || pixel.a == 255)
            continue;
        // Rounding loses a little: that 100 at alpha 128 returns as 25564 / 128 = 199. The cap
        // handles channels above their alpha.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>(std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a));
    }
}
} // namespace VELKO
