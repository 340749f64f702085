#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VELKO
{

class FileQueue;

/// A file that stays open and grows at its end. It logs nothing, so a log listener may write to it.
class AppendFile
{
public:
    explicit AppendFile(std::FILE* stream) : _stream(stream, std::fclose) {}

    bool Write(std::string_view bytes);
    bool Flush();

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _stream;
};

/// A folder that the game keeps files in. Paths are relative to it ("Logs/today.log") and cannot leave it.
/// All operations take effect in the order of their calls, in the background or not. A failure is logged and gives
/// false or nothing.
class DataFolder
{
public:
    DataFolder(std::filesystem::path root, FileQueue& queue);

    /// The absolute path, for showing or sharing.
    std::string FullPath(std::string_view path = {}) const;

    bool Exists(std::string_view path) const;
    /// Nothing, and no log line, for a missing file.
    std::optional<std::string> Read(std::string_view path) const;
    /// The sorted paths ("Logs/a.log") of the files in a folder whose names end in the suffix.
    std::vector<std::string> List(std::string_view folder, std::string_view suffix = {}) const;

    /// Also creates the folders above it. One that exists counts as created.
    bool CreateFolder(std::string_view path);
    /// Replaces the file atomically and creates its folders.
    bool Write(std::string_view path, std::string_view bytes);
    void WriteInBackground(std::string_view path, std::string bytes);
    /// Creates the file and its folders when they are missing. Logs no failure.
    std::optional<AppendFile> OpenForAppend(std::string_view path);

    /// Deletes a file, or a folder with all that is in it. One that is missing counts as deleted.
    bool Delete(std::string_view path);
    void DeleteInBackground(std::string_view path);
    bool DeleteAll() { return Delete({}); }

    /// Waits for the background operations.
    void Flush() const;

private:
    std::filesystem::path Resolve(std::string_view path) const;
    bool Attempt(const std::function<void()>& operation) const;

    std::filesystem::path _root;
    FileQueue& _queue;
};

} // namespace VELKO
