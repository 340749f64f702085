#pragma once

#include "platform/services/LinkService.h"

#include <filesystem>
#include <functional>
#include <stop_token>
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
    /// Hands a web or mail link to the desktop and waits for its word, off the main thread; without it links are only
    /// recorded, and answered as `behaviour.json` says.
    std::function<LinkOutcome(const std::string& url, std::stop_token stop)> openLink = {};
};

} // namespace VELKO
