#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace VELKO
{

struct PlatformOptions
{
    std::filesystem::path home = {};
    /// The device's language.
    std::string language = "en";
    /// The id that a new home gets; a random one when empty.
    std::string deviceId = {};
    /// Hands a web or mail link to the desktop; without it links are only recorded.
    std::function<void(const std::string& url)> openLink = {};
};

} // namespace VELKO
