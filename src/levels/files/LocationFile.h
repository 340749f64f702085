#pragma once

#include "levels/model/LocationItem.h"

namespace VELKO::Levels
{
VELKO_ENUM(EFilesFormatting, int, None, Indented);

/// The JSON form of a location, for the shipped files and for the saved copies.
class LocationFile
{
public:
    /// Throws when the text is not a location.
    static std::shared_ptr<LocationItem> Read(std::string_view text);
    static std::string Write(const LocationItem& location, EFilesFormatting formatting);
};
} // namespace VELKO::Levels
