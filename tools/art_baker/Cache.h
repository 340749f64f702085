#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace VELKO::ArtBaker
{
std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// Readers see the old file or the new one, never a part: several builds may share a folder.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
std::string HashOf(std::string_view bytes);

/// Results shared by all of a user's checkouts, named by the hash of what they were made from.
/// Without a writable folder it simply remembers nothing.
class Cache
{
public:
    explicit Cache(std::filesystem::path folder);

    static std::filesystem::path DefaultFolder();

    std::optional<std::string> Get(const std::string& name) const;
    void Put(const std::string& name, std::string_view bytes) const;
    /// Drops entries that no build has asked for lately.
    void Prune() const;

private:
    std::filesystem::path _folder;
};
} // namespace VELKO::ArtBaker
