/*
 * Reads whole files, and replaces them without ever exposing a half-written one. New bytes go to a
 * temporary file in the same folder, reach the disk, and only then take the target's name by a
 * rename. Failures travel as system errors that carry errno and the path.
 */
#include "platform/storage/FileIo.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <unistd.h>

namespace VELKO
{

namespace
{
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

constexpr std::size_t ReadBlockSize = 16384;

std::system_error LastError(const std::filesystem::path& file)
{
    return {errno, std::generic_category(), file.string()};
}

void WriteToDisk(const std::filesystem::path& file, std::string_view bytes)
{
    const File stream(std::fopen(file.c_str(), "wbe"), std::fclose);
    if (!stream)
        throw LastError(file);
    const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1;
    // fflush hands the stream's buffer to the kernel, and fsync sends it on to the disk. Renaming
    // earlier could leave the new name on missing data after a power cut.
    if (!written || std::fflush(stream.get()) != 0 || fsync(fileno(stream.get())) != 0)
        throw LastError(file);
}
} // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file)
{
    const File stream(std::fopen(file.c_str(), "rbe"), std::fclose);
    if (!stream && errno == ENOENT)
        return std::nullopt;
    if (!stream)
        throw LastError(file);

    std::string bytes;
    std::array<char, ReadBlockSize> block;
    // A file of 40000 bytes arrives as 16384, 16384 and 7232. The 0 after that means the end or an
    // error, which ferror tells apart.
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), stream.get()))
        bytes.append(block.data(), count);
    if (std::ferror(stream.get()))
        throw LastError(file);
    return bytes;
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes)
{
    std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path unfinished = file.string() + ".tmp";
    try
    {
        WriteToDisk(unfinished, bytes);
        std::filesystem::rename(unfinished, file);
    }
    catch (const std::system_error&)
    {
        // With an error code, a failed removal cannot replace the exception being passed on.
        std::error_code ignored;
        std::filesystem::remove(unfinished, ignored);
        throw;
    }
}

} // namespace VELKO
