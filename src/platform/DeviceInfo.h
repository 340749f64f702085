#pragma once

#include <array>
#include <string>
#include <string_view>

namespace VELKO
{

/// What the game runs on. Size, density and safe area are `Screen`'s.
struct DeviceInfo
{
    /// The system's language as a lower-case code without a region: "en", "ru", "uk".
    std::string language;
    /// Stays the same for as long as the home folder lasts.
    std::string id;
    std::string model;
    std::string operatingSystem;
    std::string applicationId;
    std::string applicationVersion;
    bool isWeak = false;
};

/// What the game asks of the display, beside `Screen`'s frame rate and quality level.
struct DisplaySettings
{
    /// The names of `Screen`'s quality levels, in their order.
    static constexpr std::array<std::string_view, 2> QualityNames = {"Low", "Simple"};

    bool keepAwake = false;
};

/// "pt_BR.UTF-8" gives "pt"; the C locale and an empty text give "en".
std::string LanguageOfLocale(std::string_view locale);
std::string SystemLanguage();
std::string SystemModel();
std::string SystemVersion();
std::string_view ApplicationVersion();

} // namespace VELKO
