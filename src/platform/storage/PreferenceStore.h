#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace VELKO
{
namespace Sqlite
{
class Database;
}

using PreferenceValue = std::variant<int, float, std::string>;

/// The persistent key-value store. Reads and writes go to memory; all that a frame saved reaches the disk as one
/// transaction at the frame's end, so a kill never keeps half of it.
class PreferenceStore
{
public:
    /// A damaged database is set aside and the last good copy used. One that can be read but not written, as on a full
    /// disk, is read as it stands and saved to once it can be. Throws when the file cannot be opened at all.
    explicit PreferenceStore(std::filesystem::path file);
    ~PreferenceStore();

    /// An absent key, or one that holds another type, gives the fallback; the latter is logged once a key.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    const PreferenceValue* Find(std::string_view key) const;
    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    std::vector<std::string> Keys() const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Set(std::string_view key, PreferenceValue value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Makes every change so far, and the rest of this frame's, durable at the end of the frame.
    void Save() { _saveRequested = true; }

    /// The end of a frame. A failure is logged, and its changes go out with the next save.
    void CommitSaved();
    /// Commits unsaved changes too and renews the last good copy: for when the game may not run again.
    void CommitAndBackUp();

private:
    struct Connection;

    template <typename T>
    const T* As(std::string_view key) const;
    void Load();
    bool LoadWithoutWriting(const std::runtime_error& cause);
    void ReadRows(Sqlite::Database& database);
    void RecoverFromDamage();
    void Commit();
    void BackUp();
    std::filesystem::path Sibling(const char* suffix) const;

    std::filesystem::path _file;
    std::unique_ptr<Connection> _connection;
    std::map<std::string, PreferenceValue, std::less<>> _values;
    std::set<std::string, std::less<>> _changedKeys;
    mutable std::set<std::string, std::less<>> _misreadKeys;
    bool _saveRequested = false;
    bool _isFailing = false;
    bool _isBackupStale = true;
};

} // namespace VELKO
