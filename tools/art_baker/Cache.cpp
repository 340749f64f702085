/*
 * Whole files are read and written here, and results are kept by name in one folder. Writes go to
 * a temporary file that is then renamed over the target. WriteFile throws when that fails, while
 * Put ignores it. Get renews an entry's modification time, and Prune judges age by that time.
 */
#include "Cache.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace VELKO::ArtBaker
{
namespace fs = std::filesystem;

namespace
{
constexpr std::chrono::days EntryLifetime{14};

bool TryWrite(const fs::path& path, std::string_view bytes)
{
    // The thread id keeps concurrent writers off each other's temporary. It lies beside the
    // target, so the rename stays within one file system.
    const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), gettid());
    std::ofstream file(temporary, std::ios::binary);
    file << bytes;
    // Closing flushes the buffer, so a full disk shows up in good() before the rename can replace
    // the old file.
    file.close();
    std::error_code error;
    if (file.good())
        fs::rename(temporary, path, error);
    return file.good() && !error;
}
} // namespace

std::optional<std::string> ReadFile(const fs::path& path)
{
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& path, std::string_view bytes)
{
    if (!TryWrite(path, bytes))
        throw std::runtime_error(path.string() + ": error: cannot be written");
}

// FNV-1a with 64 bits, padded to 16 hex digits; empty input gives "cbf29ce484222325".
std::string HashOf(std::string_view bytes)
{
    constexpr std::uint64_t FnvOffset = 0xcbf29ce484222325;
    constexpr std::uint64_t FnvPrime = 0x100000001b3;
    std::uint64_t hash = FnvOffset;
    for (const unsigned char byte : bytes)
        hash = (hash ^ byte) * FnvPrime;
    return fmt::format("{:016x}", hash);
}

Cache::Cache(fs::path folder) : _folder(std::move(folder))
{
    std::error_code ignored;
    fs::create_directories(_folder, ignored);
}

fs::path Cache::DefaultFolder()
{
    if (const char* cacheHome = std::getenv("XDG_CACHE_HOME"); cacheHome && *cacheHome)
        return fs::path(cacheHome) / "tallowfern/art";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".cache/tallowfern/art";
}

std::optional<std::string> Cache::Get(const std::string& name) const
{
    std::error_code ignored;
    fs::last_write_time(_folder / name, fs::file_time_type::clock::now(), ignored);
    return ReadFile(_folder / name);
}

void Cache::Put(const std::string& name, std::string_view bytes) const
{
    TryWrite(_folder / name, bytes);
}

void Cache::Prune() const
{
    const auto oldest = fs::file_time_type::clock::now() - EntryLifetime;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(_folder, error))
    {
        // On failure last_write_time returns the earliest possible time, which would look expired,
        // so the error must be checked before removing.
        if (entry.last_write_time(error) < oldest && !error)
            fs::remove(entry.path(), error);
    }
}
} // namespace VELKO::ArtBaker
