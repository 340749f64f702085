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
    /// The first rule of the shipped levels that a location read from a file breaks, as "1_2: what" or "no levels",
    /// or nothing. A location has levels; each is numbered in turn from 1 within the location's index, has letters
    /// and words, and has each of its words (grid, hard, extra, splash or trash) once, spelled from the letters of its
    /// wheel.
    static std::optional<std::string> FindFault(const LocationItem& location);
};
} // namespace VELKO::Levels
