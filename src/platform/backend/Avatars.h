#pragma once

#include <optional>
#include <string>

/// The pictures of the simulated players. Their URLs are answered locally, from a fixed table.
namespace VELKO::Avatars
{

constexpr const char* UrlPrefix = "https://avatars.tallowfern.invalid/";
/// Width and height in pixels.
constexpr int Size = 128;

/// Any number picks one of the rivals' pictures.
std::string RivalUrl(std::size_t number);
std::string PlayerUrl();
/// The PNG file at a URL of the table; nothing for any other.
std::optional<std::string> Picture(const std::string& url);

} // namespace VELKO::Avatars
