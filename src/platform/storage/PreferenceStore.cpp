/*
 * Holds all preferences in a map and carries changes over to an SQLite table. The constructor
 * loads the table; on damage it falls back to the last good copy, and when the file cannot be
 * opened for writing it tries to read it as it stands. Setters and deletions alter the map and
 * note the key. Commit then looks each noted key up in the map, writes those it finds and erases
 * the others. Noted keys are dropped only after a successful commit, so a failed save is repeated
 * in full. A null _connection after loading means that the database is still to be opened for
 * writing.
 */
#include "platform/storage/PreferenceStore.h"

#include "engine/core/Log.h"
#include "platform/storage/FileIo.h"
#include "platform/storage/Sqlite.h"

namespace VELKO
{

namespace fs = std::filesystem;

namespace
{
constexpr const char* GoodCopySuffix = ".good";
constexpr const char* UnfinishedCopySuffix = ".good.tmp";
constexpr const char* DamagedSuffix = ".damaged";

Sqlite::Database OpenDatabase(const fs::path& file, bool mayCreateTable, bool keepsIndexInMemory)
{
    Sqlite::Database database(file);
    // Only before the first read: the log's index then lives in this connection's memory instead of a shared file,
    // and the database stays locked to this game while it is open.
    if (keepsIndexInMemory)
        database.Execute("PRAGMA locking_mode = EXCLUSIVE");
    database.UseWriteAheadLog();
    // Damage must surface before anything is written to the file.
    database.CheckIntegrity();
    // Without the table, preparing the statements fails with a plain SQLite error, which counts as
    // damage and so leads to the good copy. The value column has no declared type, so SQLite keeps
    // the float 2.0 a real instead of making it an integer.
    if (mayCreateTable)
        database.Execute("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
    return database;
}

// Indexed by PreferenceValue::index(), so the order must follow the variant's: int, float, string.
constexpr const char* TypeNames[] = {"a whole number", "a number", "a text"};

template <typename T>
const char* TypeName()
{
    return TypeNames[PreferenceValue(T{}).index()];
}

// Clamps instead of wrapping: 3000000000 reads as 2147483647. The row keeps its number until a
// commit changes the key.
int ReadInt(std::string_view key, std::int64_t stored)
{
    using Limits = std::numeric_limits<int>;
    if (std::in_range<int>(stored))
        return static_cast<int>(stored);
    const int value = stored < 0 ? Limits::min() : Limits::max();
    Log::Error("Preferences: '{}' holds {}, beyond a whole number's range; it reads as {}", key, stored, value);
    return value;
}
} // namespace

struct PreferenceStore::Connection
{
    Connection(const fs::path& file, bool mayCreateTable, bool keepsIndexInMemory = false)
        : database(OpenDatabase(file, mayCreateTable, keepsIndexInMemory))
    {
    }

    // Must stay the first member: the statements are prepared from it, and are destroyed before
    // it.
    Sqlite::Database database;
    Sqlite::Statement write = database.Prepare(
        "INSERT INTO preferences(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    Sqlite::Statement erase = database.Prepare("DELETE FROM preferences WHERE key = ?");
};

PreferenceStore::PreferenceStore(fs::path file) : _file(std::move(file))
{
    // Deleting the database is how one starts afresh; the old copy must not bring it back.
    if (!fs::exists(_file))
        fs::remove(Sibling(GoodCopySuffix));

    try
    {
        Load();
    }
    catch (const Sqlite::Error& error)
    {
        if (error.IsDamage())
        {
            Log::Error("Preferences: the database is damaged ({}); it is set aside", error.what());
            RecoverFromDamage();
        }
        else if (!LoadWithoutWriting(error))
            throw;
    }
    // Without a connection the store was only read, and the existing good copy stays as it is.
    if (_connection)
        BackUp();
}

// Defined here because Connection is complete only in this file. It commits nothing, so changes
// not yet committed are lost.
PreferenceStore::~PreferenceStore() = default;

int PreferenceStore::GetInt(std::string_view key, int fallback) const
{
    const int* value = As<int>(key);
    return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const
{
    const float* value = As<float>(key);
    return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const
{
    const std::string* value = As<std::string>(key);
    return value ? *value : std::string(fallback);
}

// The result points into _values and holds only until the key is set or deleted.
template <typename T>
const T* PreferenceStore::As(std::string_view key) const
{
    const PreferenceValue* value = Find(key);
    if (!value || std::holds_alternative<T>(*value))
        return value ? &std::get<T>(*value) : nullptr;
    // Said once a key, as a damaged value may be read again and again.
    if (_misreadKeys.emplace(key).second)
        Log::Error("Preferences: '{}' holds {} where {} belongs; it reads as its default", key,
                   TypeNames[value->index()], TypeName<T>());
    return nullptr;
}

const PreferenceValue* PreferenceStore::Find(std::string_view key) const
{
    const auto entry = _values.find(key);
    return entry == _values.end() ? nullptr : &entry->second;
}

std::vector<std::string> PreferenceStore::Keys() const
{
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    for (const auto& [key, value] : _values)
        keys.push_back(key);
    return keys;
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value)
{
    // An equal value costs no disk write. Variants of different types are unequal, so replacing
    // the int 1 by the float 1 is a change.
    if (const PreferenceValue* current = Find(key); current && *current == value)
        return;
    _values.insert_or_assign(std::string(key), std::move(value));
    // The key now holds a new value, so a later misread deserves its own log line.
    if (const auto misread = _misreadKeys.find(key); misread != _misreadKeys.end())
        _misreadKeys.erase(misread);
    _changedKeys.emplace(key);
}

void PreferenceStore::DeleteKey(std::string_view key)
{
    const auto entry = _values.find(key);
    if (entry == _values.end())
        return;
    // Noted before the erase, which destroys the string that is copied here.
    _changedKeys.insert(entry->first);
    _values.erase(entry);
}

void PreferenceStore::DeleteAll()
{
    // Once the map is cleared, nothing else tells Commit which rows to erase.
    for (const auto& [key, value] : _values)
        _changedKeys.insert(key);
    _values.clear();
}

void PreferenceStore::CommitSaved()
{
    if (_saveRequested)
        Commit();
}

void PreferenceStore::CommitAndBackUp()
{
    Commit();
    // After a failed commit the database lacks the latest changes, so the copy waits for a commit
    // that succeeds.
    if (_isBackupStale && !_isFailing)
        BackUp();
}

void PreferenceStore::Load()
{
    _values.clear();
    // A file cut to nothing is a valid, empty database: only the good copy beside it shows that it held a table.
    _connection = std::make_unique<Connection>(_file, !fs::exists(Sibling(GoodCopySuffix)));
    ReadRows(_connection->database);
}

bool PreferenceStore::LoadWithoutWriting(const std::runtime_error& cause)
{
    if (!fs::exists(_file))
        return false;
    std::error_code error;
    const fs::path log = Sibling("-wal");
    // If the size cannot be read, file_size returns its largest value, so the log counts as
    // holding commits.
    const bool logHoldsCommits = fs::exists(log) && fs::file_size(log, error) != 0;
    try
    {
        _connection.reset();
        _values.clear();
        if (logHoldsCommits)
        {
            // A read-only look would pass over the commits in the log (a kill leaves them there), and the shared index
            // beside it is what could not be made: read through the log with its index in memory, and keep this
            // connection, which saves once there is room.
            _connection = std::make_unique<Connection>(_file, false, true);
            ReadRows(_connection->database);
        }
        else
        {
            // This connection closes at the end of the block. _connection stays null, and Commit
            // tries to open the database for writing at each save.
            Sqlite::Database database(_file, Sqlite::Access::ReadOnly);
            database.CheckIntegrity();
            ReadRows(database);
        }
    }
    catch (const Sqlite::Error&)
    {
        // Leaves no half-read values behind; the constructor then rethrows the first error.
        _connection.reset();
        _values.clear();
        return false;
    }
    Log::Error("Preferences: cannot open the database to write ({}); the game saves once it can", cause.what());
    return true;
}

void PreferenceStore::ReadRows(Sqlite::Database& database)
{
    Sqlite::Statement rows = database.Prepare("SELECT key, value FROM preferences");
    while (rows.Next())
    {
        switch (rows.Type(1))
        {
        case Sqlite::ColumnType::Integer: _values.emplace(rows.Text(0), ReadInt(rows.Text(0), rows.Integer(1))); break;
        // Widening a float to a double is exact, so a stored float comes back unchanged.
        case Sqlite::ColumnType::Real: _values.emplace(rows.Text(0), static_cast<float>(rows.Real(1))); break;
        case Sqlite::ColumnType::Text: _values.emplace(rows.Text(0), rows.Text(1)); break;
        // A NULL row is left out and reads as an absent key.
        case Sqlite::ColumnType::Null: break;
        }
    }
}

void PreferenceStore::RecoverFromDamage()
{
    // The damaged file stays in place until it is replaced, so that a kill in between only repeats the recovery.
    const auto replaceDatabase = [this](std::string_view bytes)
    {
        _connection.reset();
        // The old log belongs to the damaged file. It goes before the new file arrives, or a kill
        // in between could leave SQLite applying it to the wrong database.
        fs::remove(Sibling("-wal"));
        fs::remove(Sibling("-shm"));
        WriteFileAtomically(_file, bytes);
        Load();
    };

    fs::copy_file(_file, Sibling(DamagedSuffix), fs::copy_options::overwrite_existing);
    if (const std::optional<std::string> goodCopy = ReadWholeFile(Sibling(GoodCopySuffix)))
    {
        try
        {
            replaceDatabase(*goodCopy);
            return;
        }
        catch (const Sqlite::Error& error)
        {
            if (!error.IsDamage())
                throw;
            Log::Error("Preferences: the last good copy is damaged too ({}); starting empty", error.what());
            // Load creates the table only when no good copy exists, so starting empty would fail
            // while this one remains.
            fs::remove(Sibling(GoodCopySuffix));
        }
    }
    // An empty file is a valid SQLite database, to which Load adds the table.
    replaceDatabase({});
}

void PreferenceStore::Commit()
{
    _saveRequested = false;
    if (_changedKeys.empty())
        return;

    try
    {
        // Reached after a start that could only read. If opening fails again, _connection stays
        // null and the next save retries.
        if (!_connection)
            _connection = std::make_unique<Connection>(_file, false);
        Sqlite::Transaction transaction(_connection->database);
        for (const std::string& key : _changedKeys)
        {
            // The map decides at commit time: a key set and then deleted within a frame is just
            // erased, and one set five times is written once.
            if (const PreferenceValue* value = Find(key))
                std::visit([&](const auto& typed) { _connection->write.With(key, typed).Run(); }, *value);
            else
                _connection->erase.With(key).Run();
        }
        transaction.Commit();
        // Not before the commit has succeeded: an exception above skips this and keeps the keys
        // for the next save.
        _changedKeys.clear();
        _isFailing = false;
        _isBackupStale = true;
    }
    catch (const Sqlite::Error& error)
    {
        // Only the first of several failures in a row is logged; a success rearms the message.
        if (!_isFailing)
            Log::Error("Preferences: cannot save ({}); the changes are kept for the next save", error.what());
        _isFailing = true;
    }
}

void PreferenceStore::BackUp()
{
    const fs::path unfinished = Sibling(UnfinishedCopySuffix);
    if (!_connection)
        return;
    try
    {
        // SQLite refuses to copy into a file that already has content, such as one left by a kill.
        fs::remove(unfinished);
        _connection->database.CopyTo(unfinished);
        // The rename swaps the copies in one step, so a kill leaves either the old good copy or
        // the new one.
        fs::rename(unfinished, Sibling(GoodCopySuffix));
        _isBackupStale = false;
    }
    catch (const std::runtime_error& error)
    {
        Log::Error("Preferences: cannot renew the good copy ({})", error.what());
    }
}

// Appends to the name instead of joining a path: "preferences.db" with "-wal" gives
// "preferences.db-wal", the name SQLite uses for its log.
fs::path PreferenceStore::Sibling(const char* suffix) const
{
    return _file.string() + suffix;
}

} // namespace VELKO
