#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace VELKO
{

/// Runs file jobs on one background thread, in the order in which they were added.
class FileQueue
{
public:
    /// Finishes the jobs that are left.
    ~FileQueue();

    /// A job reports failure by throwing.
    void Add(std::function<void()> job);
    /// Waits until every job has run.
    void Flush();
    /// Logs, on the calling thread, what has failed since the last call.
    void LogFailures();

private:
    void Work();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::string> _failures;
    bool _isStopping = false;
    std::thread _worker;
};

} // namespace VELKO
