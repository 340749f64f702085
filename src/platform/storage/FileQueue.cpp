/*
 * Hands jobs to one worker thread through a deque guarded by the mutex. One condition variable
 * announces new work, stopping and finished jobs, so each wait rechecks its own condition.
 * Failures gather under the same lock until LogFailures takes them.
 */
#include "platform/storage/FileQueue.h"

#include "engine/core/Log.h"

#include <optional>

namespace VELKO
{

FileQueue::~FileQueue()
{
    {
        const std::lock_guard lock(_mutex);
        _isStopping = true;
    }
    _changed.notify_all();
    if (_worker.joinable())
        _worker.join();
}

void FileQueue::Add(std::function<void()> job)
{
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    // The thread starts with the first job, so a queue that never gets one has nothing to join.
    if (!_worker.joinable())
        _worker = std::thread(&FileQueue::Work, this);
    _changed.notify_all();
}

// A job must not call this: its own entry stays queued until it returns, so the wait would never
// end.
void FileQueue::Flush()
{
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _jobs.empty(); });
}

void FileQueue::LogFailures()
{
    std::vector<std::string> failures;
    {
        const std::lock_guard lock(_mutex);
        // Swapping lets the logging run without the lock, so a log listener may add jobs.
        failures.swap(_failures);
    }
    for (const std::string& failure : failures)
        Log::Error("Files: {}", failure);
}

void FileQueue::Work()
{
    std::unique_lock lock(_mutex);
    while (true)
    {
        _changed.wait(lock, [this] { return _isStopping || !_jobs.empty(); });
        // Stopping ends the loop only once the queue is empty, so jobs that are left still run.
        if (_jobs.empty())
            return;

        // The job keeps its place in the queue while it runs, so that Flush waits for it too.
        const std::function<void()> job = std::move(_jobs.front());
        std::optional<std::string> failure;
        lock.unlock();
        try
        {
            job();
        }
        catch (const std::exception& error)
        {
            failure = error.what();
        }
        lock.lock();

        if (failure)
            _failures.push_back(std::move(*failure));
        _jobs.pop_front();
        _changed.notify_all();
    }
}

} // namespace VELKO
