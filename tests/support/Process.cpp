/*
 * Runs a program with its standard streams tied to files in memory. The child can write any amount
 * without blocking on a reader, and the output can be read while it runs or after it ends, until
 * this object closes the files.
 */
#include "support/Process.h"

#include "platform/storage/FileIo.h"

#include <csignal>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace VELKO
{

namespace
{
constexpr int CannotStartCode = 127;
constexpr int SignalBase = 128;

std::string ContentsOf(int file)
{
    // Opening the file anew through /proc gives a separate offset, so reading starts at the
    // beginning and does not move the place where the child writes.
    return ReadWholeFile("/proc/self/fd/" + std::to_string(file)).value_or("");
}
} // namespace

std::string Process::Built(const std::string& name)
{
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

Process::Process(std::vector<std::string> command, const std::string& input)
    : _output(memfd_create("output", MFD_CLOEXEC)), _errors(memfd_create("errors", MFD_CLOEXEC))
{
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const int inputFile = memfd_create("input", MFD_CLOEXEC);
    // pwrite leaves the offset at 0, where the child starts to read.
    if (pwrite(inputFile, input.data(), input.size(), 0) < 0 || (_id = fork()) < 0)
        throw std::runtime_error("cannot start " + command.front());
    if (_id == 0)
    {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(inputFile, STDIN_FILENO);
        dup2(_output, STDOUT_FILENO);
        dup2(_errors, STDERR_FILENO);
        execvp(arguments.front(), arguments.data());
        // Reached only when execvp fails.
        _exit(CannotStartCode);
    }
    close(inputFile);
}

Process::~Process()
{
    Terminate();
    close(_output);
    close(_errors);
}

int Process::Wait()
{
    // The id is given up before waiting, so a second call returns the stored code. A program ended
    // by SIGTERM, signal 15, gives 128 + 15 = 143.
    if (int status = 0; _id > 0 && waitpid(std::exchange(_id, -1), &status, 0) > 0)
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : SignalBase + WTERMSIG(status);
    return _exitCode;
}

int Process::Terminate()
{
    if (_id > 0)
        kill(_id, SIGTERM);
    return Wait();
}

std::string Process::Output() const
{
    return ContentsOf(_output);
}

std::string Process::Errors() const
{
    return ContentsOf(_errors);
}

} // namespace VELKO
