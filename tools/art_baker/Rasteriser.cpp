/*
 * Rasterise runs rsvg-convert as a child process whose standard streams are three files in memory.
 * The sprite's document is written in full before the start, and the picture is read only after
 * the child has ended.
 */
#include "Rasteriser.h"

#include "Cache.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace VELKO::ArtBaker
{
namespace
{
/// Stands in for a pipe, so that neither process can block the other.
class MemoryFile
{
public:
    // Writing with pwrite leaves the file position at 0. The child shares that position and so
    // reads from the start.
    explicit MemoryFile(std::string_view bytes = {}) : _descriptor(memfd_create("art", MFD_CLOEXEC))
    {
        if (_descriptor < 0 || pwrite(_descriptor, bytes.data(), bytes.size(), 0) != std::ssize(bytes))
            throw std::system_error(errno, std::generic_category(), "error: no memory file");
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile() { close(_descriptor); }

    int Descriptor() const { return _descriptor; }
    // Opening the /proc path gives a fresh position at 0, whereas the child's writes have moved
    // the shared one to the end.
    std::string Bytes() const { return ReadFile(fmt::format("/proc/self/fd/{}", _descriptor)).value_or(""); }

private:
    int _descriptor;
};
} // namespace

std::string Rasterise(const SpriteSource& sprite)
{
    const MemoryFile input(sprite.document);
    const MemoryFile output;
    const MemoryFile errors;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates survive the exec; the originals are closed by it through MFD_CLOEXEC.
    posix_spawn_file_actions_adddup2(&actions, input.Descriptor(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.Descriptor(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors.Descriptor(), STDERR_FILENO);

    std::string program = "rsvg-convert";
    const std::array<char*, 2> arguments{program.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "error: cannot run rsvg-convert");

    int status = 0;
    // A status other than 0 covers both a failing exit code and death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0)
    {
        throw std::runtime_error(
            fmt::format("{}: error: cannot draw {}: {}", sprite.file.string(), sprite.name, errors.Bytes()));
    }
    return output.Bytes();
}
} // namespace VELKO::ArtBaker
