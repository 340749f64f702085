/*
 * Finds the player's data folder, creates its subfolders and claims it with an advisory lock on a
 * file inside. The constructor makes sure that the folder can be written before it tries the lock.
 * The open descriptor carries the lock, so it stays open until the destructor closes it.
 */
#include "platform/storage/Home.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fmt/format.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace VELKO
{

namespace fs = std::filesystem;

namespace
{
std::runtime_error Unwritable(const fs::path& folder, std::error_code error)
{
    return std::runtime_error(fmt::format("cannot write to the home folder {}: {}", folder.string(), error.message()));
}

std::error_code LastError()
{
    return {errno, std::generic_category()};
}
} // namespace

fs::path Home::DefaultFolder()
{
    // A relative or empty XDG_DATA_HOME is passed over: "data" fails the slash test, and HOME
    // decides.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return fs::path(dataHome) / "tallowfern";
    if (const char* userHome = std::getenv("HOME"); userHome && *userHome)
        return fs::path(userHome) / ".local/share/tallowfern";
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set; name a folder with --home");
}

Home::Home(const fs::path& folder) : _folder(fs::absolute(folder).lexically_normal())
{
    for (const fs::path& subfolder : {FilesFolder(), CacheFolder(), ServicesFolder()})
    {
        std::error_code error;
        fs::create_directories(subfolder, error);
        if (error)
            throw Unwritable(_folder, error);
    }
    // Creating folders that already exist succeeds even where nothing can be written, so this is
    // asked separately.
    if (access(_folder.c_str(), W_OK) != 0)
        throw Unwritable(_folder, LastError());

    // The kernel drops the lock with the process, so a killed game leaves nothing to clean up.
    _lock = open((_folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_lock < 0)
        throw Unwritable(_folder, LastError());
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
    {
        // A constructor that throws runs no destructor, so the descriptor is closed here.
        close(_lock);
        throw std::runtime_error(fmt::format("another game is already running in {}", _folder.string()));
    }
}

Home::~Home()
{
    close(_lock);
}

} // namespace VELKO
