#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace VELKO
{

/// A program that a test starts. It is ended, if it still runs, with this object or with the test.
class Process
{
public:
    /// One of the project's own programs, built beside the tests.
    static std::string Built(const std::string& name);

    explicit Process(std::vector<std::string> command, const std::string& input = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// The exit code, or 128 plus the signal that killed it.
    int Wait();
    /// Sends SIGTERM and waits.
    int Terminate();

    /// What it has written so far.
    std::string Output() const;
    std::string Errors() const;

private:
    int _output;
    int _errors;
    pid_t _id = -1;
    int _exitCode = 0;
};

} // namespace VELKO
