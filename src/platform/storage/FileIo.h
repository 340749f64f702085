#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace VELKO
{

/// Nothing when the file is missing; throws `std::system_error` when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

/// Leaves either the old file or the whole new one, whenever the process or the power stops.
/// Creates missing folders. Throws `std::system_error`.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

} // namespace VELKO
