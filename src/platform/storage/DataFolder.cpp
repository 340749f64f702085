/*
 * Keeps the game's files under one root and turns I/O exceptions into log lines and plain results.
 * Immediate operations pass through Attempt, which first lets the shared queue run dry, so that a
 * read sees a background write issued before it. Background operations give their work to the
 * queue, whose thread records a failure instead of returning it. Both kinds resolve the path
 * against the root just before they touch the disk.
 */
#include "platform/storage/DataFolder.h"

#include "engine/core/Log.h"
#include "platform/storage/FileIo.h"
#include "platform/storage/FileQueue.h"

#include <algorithm>

namespace VELKO
{

namespace fs = std::filesystem;

bool AppendFile::Write(std::string_view bytes)
{
    // For zero bytes fwrite returns 0, which would look like a failure.
    return bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, _stream.get()) == 1;
}

bool AppendFile::Flush()
{
    return std::fflush(_stream.get()) == 0;
}

DataFolder::DataFolder(fs::path root, FileQueue& queue) : _root(std::move(root)), _queue(queue) {}

std::string DataFolder::FullPath(std::string_view path) const
{
    // Joining an empty path would add a trailing slash to the root.
    return path.empty() ? _root : _root / path;
}

bool DataFolder::Exists(std::string_view path) const
{
    bool exists = false;
    Attempt([&] { exists = fs::exists(Resolve(path)); });
    return exists;
}

std::optional<std::string> DataFolder::Read(std::string_view path) const
{
    std::optional<std::string> bytes;
    Attempt([&] { bytes = ReadWholeFile(Resolve(path)); });
    return bytes;
}

std::vector<std::string> DataFolder::List(std::string_view folder, std::string_view suffix) const
{
    std::vector<std::string> paths;
    // Iterating over a missing folder would throw and be logged as an error.
    if (!Exists(folder))
        return paths;

    Attempt(
        [&]
        {
            for (const fs::directory_entry& entry : fs::directory_iterator(Resolve(folder)))
                if (entry.is_regular_file() && entry.path().native().ends_with(suffix))
                    paths.push_back(entry.path().lexically_relative(_root));
        });
    // Directory iteration has no fixed order.
    std::ranges::sort(paths);
    return paths;
}

bool DataFolder::CreateFolder(std::string_view path)
{
    return Attempt([&] { std::filesystem::create_directories(Resolve(path)); });
}

bool DataFolder::Write(std::string_view path, std::string_view bytes)
{
    return Attempt([&] { WriteFileAtomically(Resolve(path), bytes); });
}

void DataFolder::WriteInBackground(std::string_view path, std::string bytes)
{
    // The caller's view may be gone when the job runs, so the job owns copies. The captured `this`
    // must live until then.
    _queue.Add([this, path = std::string(path), bytes = std::move(bytes)]
               { WriteFileAtomically(Resolve(path), bytes); });
}

std::optional<AppendFile> DataFolder::OpenForAppend(std::string_view path)
{
    // Background writes to the same file must land before the stream starts at its end.
    Flush();
    try
    {
        const fs::path file = Resolve(path);
        fs::create_directories(file.parent_path());
        if (std::FILE* stream = std::fopen(file.c_str(), "abe"))
            return AppendFile(stream);
        return std::nullopt;
    }
    catch (const std::runtime_error&)
    {
        return std::nullopt;
    }
}

bool DataFolder::Delete(std::string_view path)
{
    return Attempt([&] { fs::remove_all(Resolve(path)); });
}

void DataFolder::DeleteInBackground(std::string_view path)
{
    _queue.Add([this, path = std::string(path)] { fs::remove_all(Resolve(path)); });
}

void DataFolder::Flush() const
{
    _queue.Flush();
}

fs::path DataFolder::Resolve(std::string_view path) const
{
    // With the root /g, "a/../b" becomes /g/b, while "../x" becomes /x, whose relative path "../x"
    // is refused. An absolute path replaces the root when joined and is caught in the same way.
    fs::path resolved = (_root / path).lexically_normal();
    const fs::path inside = resolved.lexically_relative(_root);
    if (inside.empty() || *inside.begin() == "..")
        throw std::runtime_error(std::string(path) + " lies outside " + _root.string());
    return resolved;
}

bool DataFolder::Attempt(const std::function<void()>& operation) const
{
    Flush();
    try
    {
        operation();
        return true;
    }
    catch (const std::runtime_error& error)
    {
        Log::Error("Files: {}", error.what());
        return false;
    }
}

} // namespace VELKO
