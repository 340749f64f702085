/*
 * Wraps SQLite handles in owning objects and turns error codes into exceptions. A Database
 * prepares Statements, which are bound, stepped row by row and reset at the end, ready for another
 * run. A Transaction brackets several runs and rolls back unless Commit has succeeded.
 */
#include "platform/storage/Sqlite.h"

#include <sqlite3.h>

namespace VELKO::Sqlite
{

namespace
{
// How long a call waits for another connection's lock before it fails as busy.
constexpr int BusyTimeoutMilliseconds = 250;

[[noreturn]] void ThrowLastError(sqlite3* database)
{
    throw Error(sqlite3_errcode(database), sqlite3_errmsg(database));
}
} // namespace

bool Error::IsDamage() const
{
    // The statements are fixed texts, so a plain error means that the schema is not the one we wrote.
    return _code == SQLITE_CORRUPT || _code == SQLITE_NOTADB || _code == SQLITE_ERROR;
}

Statement::Statement(sqlite3_stmt* handle) : _handle(handle, sqlite3_finalize) {}

bool Statement::Next()
{
    const int code = sqlite3_step(_handle.get());
    if (code == SQLITE_ROW)
        return true;
    // Reached at the end of the rows and on an error alike. sqlite3_reset repeats the error of the
    // failed step and returns SQLITE_OK after a normal end, so one check covers both.
    Check(sqlite3_reset(_handle.get()));
    return false;
}

void Statement::Run()
{
    while (Next())
    {
    }
}

// Call this before Text, which may convert the value in place. Blobs count as text.
ColumnType Statement::Type(int column) const
{
    switch (sqlite3_column_type(_handle.get(), column))
    {
    case SQLITE_NULL: return ColumnType::Null;
    case SQLITE_INTEGER: return ColumnType::Integer;
    case SQLITE_FLOAT: return ColumnType::Real;
    default: return ColumnType::Text;
    }
}

std::int64_t Statement::Integer(int column) const
{
    return sqlite3_column_int64(_handle.get(), column);
}

double Statement::Real(int column) const
{
    return sqlite3_column_double(_handle.get(), column);
}

std::string Statement::Text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_handle.get(), column));
    if (!text)
        return {};
    // The length is asked for after the text, as it then counts the bytes of the converted form.
    // It also keeps zero bytes inside the text.
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(_handle.get(), column))};
}

void Statement::Reset()
{
    // The result is ignored because it only repeats an error of the last step.
    sqlite3_reset(_handle.get());
}

void Statement::Bind(int index, int value)
{
    Check(sqlite3_bind_int(_handle.get(), index, value));
}

void Statement::Bind(int index, std::int64_t value)
{
    Check(sqlite3_bind_int64(_handle.get(), index, value));
}

void Statement::Bind(int index, double value)
{
    Check(sqlite3_bind_double(_handle.get(), index, value));
}

void Statement::Bind(int index, std::string_view value)
{
    // An empty view may have no data, which would be stored as NULL.
    const char* text = value.empty() ? "" : value.data();
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view may end after this call.
    Check(sqlite3_bind_text64(_handle.get(), index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::Check(int code) const
{
    if (code != SQLITE_OK)
        ThrowLastError(sqlite3_db_handle(_handle.get()));
}

Database::Database(const std::filesystem::path& file, Access access) : _handle(nullptr, sqlite3_close_v2)
{
    sqlite3* handle = nullptr;
    int code = SQLITE_OK;
    if (access == Access::ReadWrite)
        code = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    else
    {
        // Characters with a meaning in a URI are escaped: "/a?b" becomes
        // "file:/a%3fb?immutable=1". With immutable, SQLite takes no locks and needs no files
        // beside the database.
        std::string uri = "file:";
        for (const char character : file.native())
            uri += character == '%'   ? "%25"
                   : character == '?' ? "%3f"
                   : character == '#' ? "%23"
                                      : std::string(1, character);
        code = sqlite3_open_v2(uri.append("?immutable=1").c_str(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                               nullptr);
    }
    // SQLite usually supplies a handle even when opening fails. It holds the message and must
    // still be closed, so it is owned before the check.
    _handle.reset(handle);
    if (code != SQLITE_OK)
        ThrowLastError(handle);
    sqlite3_busy_timeout(handle, BusyTimeoutMilliseconds);
}

// With NORMAL, a commit survives a kill of the process, but a power cut may undo the latest ones
// without damaging the database.
void Database::UseWriteAheadLog()
{
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

void Database::Execute(const char* sql)
{
    if (sqlite3_exec(_handle.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        ThrowLastError(_handle.get());
}

Statement Database::Prepare(const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_handle.get(), sql, -1, &statement, nullptr) != SQLITE_OK)
        ThrowLastError(_handle.get());
    return Statement(statement);
}

void Database::CheckIntegrity()
{
    // Stops at the first problem; a sound database gives the single row "ok".
    Statement check = Prepare("PRAGMA integrity_check(1)");
    if (check.Next() && check.Text(0) != "ok")
        throw Error(SQLITE_CORRUPT, check.Text(0));
}

void Database::CopyTo(const std::filesystem::path& file)
{
    // Includes commits that are still in the log, so the copy is complete as a single file. It
    // cannot run inside a transaction.
    Prepare("VACUUM INTO ?").With(file.native()).Run();
}

Transaction::Transaction(Database& database) : _database(database)
{
    // Takes the write lock at once, so a busy database fails here and not halfway through the
    // changes.
    _database.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    sqlite3* handle = _database._handle.get();
    // Autocommit is back on after a commit, or when SQLite has already rolled back by itself. The
    // direct call ignores errors, since Execute would throw from a destructor.
    if (!sqlite3_get_autocommit(handle))
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit()
{
    _database.Execute("COMMIT");
}

} // namespace VELKO::Sqlite
