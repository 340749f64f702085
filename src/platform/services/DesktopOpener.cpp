#include "platform/services/DesktopOpener.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>

extern char** environ;

namespace VELKO
{

namespace
{
constexpr auto Patience = std::chrono::seconds(5);
constexpr auto PollPeriod = std::chrono::milliseconds(50);

/// An opener that outlived its patience is waited for on a thread of its own, so that it leaves no zombie behind
/// when it ends, whenever that is.
void ReapWhenEnded(pid_t opener)
{
    try
    {
        std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
    }
    catch (const std::system_error&)
    {
        // Without a thread to spare it stays a zombie until the game ends; the link is no worse for it.
    }
}

/// The opener talks on its own streams; what it says would only clutter the game's log. Gives 0 or the error.
int SilenceStreams(posix_spawn_file_actions_t& actions)
{
    for (const int stream : {0, 1, 2})
        if (const int error =
                posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", stream == 0 ? O_RDONLY : O_WRONLY, 0))
            return error;
    return 0;
}
} // namespace

LinkOutcome OpenWithDesktop(const std::string& url, std::stop_token stop)
{
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return {.problem = "no room to start xdg-open"};
    std::string program = "xdg-open";
    std::string argument = url;
    std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t opener = 0;
    int error = SilenceStreams(actions);
    if (error == 0)
        error = posix_spawnp(&opener, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return {.problem = "cannot start xdg-open: " + std::system_category().message(error)};

    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (std::chrono::steady_clock::now() < deadline && !stop.stop_requested())
    {
        int status = 0;
        const pid_t ended = waitpid(opener, &status, WNOHANG);
        if (ended == opener && WIFEXITED(status) && WEXITSTATUS(status) == 0)
            return {.opened = true};
        if (ended == opener)
            return {.problem = fmt::format("xdg-open found no program for it (exit status {})",
                                           WIFEXITED(status) ? WEXITSTATUS(status) : -1)};
        if (ended < 0)
            return {.problem = "lost track of xdg-open: " + std::system_category().message(errno)};
        std::this_thread::sleep_for(PollPeriod);
    }
    ReapWhenEnded(opener);
    return {.opened = true};
}

} // namespace VELKO
