#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VELKO
{
struct Pixel
{
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first. Alpha is straight unless Premultiply was called.
class Bitmap
{
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads PNG or JPEG data; nothing when it is damaged.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    static std::optional<Bitmap> Load(const std::string& path);

    std::string EncodePng() const;
    bool SavePng(const std::string& path) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _pixels.empty(); }
    Pixel* Data() { return _pixels.data(); }
    const Pixel* Data() const { return _pixels.data(); }
    Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }

    void Premultiply();
    void Unpremultiply();

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};
} // namespace VELKO
