#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

/// A thin layer over SQLite. Values reach a statement only as bound parameters; failures throw `Error`.
namespace VELKO::Sqlite
{

class Error : public std::runtime_error
{
public:
    Error(int code, const std::string& message) : std::runtime_error(message), _code(code) {}

    /// True when the file itself is bad, as opposed to the disk being full or the file locked.
    bool IsDamage() const;

private:
    int _code;
};

enum class ColumnType
{
    Null,
    Integer,
    Real,
    Text
};

class Statement
{
public:
    /// Rewinds the statement and binds its parameters in order.
    template <typename... Values>
    Statement& With(const Values&... values)
    {
        Reset();
        [[maybe_unused]] int index = 0;
        (Bind(++index, values), ...);
        return *this;
    }

    /// Moves to the next row; false when there is none.
    bool Next();
    void Run();

    ColumnType Type(int column) const;
    std::int64_t Integer(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;
    explicit Statement(sqlite3_stmt* handle);

    void Reset();
    void Bind(int index, int value);
    void Bind(int index, std::int64_t value);
    void Bind(int index, double value);
    void Bind(int index, std::string_view value);
    void Check(int code) const;

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _handle;
};

enum class Access
{
    /// Creates the file when it is missing.
    ReadWrite,
    /// Reads the file as it stands, without locks or a write-ahead log: for when nothing can be written beside it.
    ReadOnly
};

class Database
{
public:
    explicit Database(const std::filesystem::path& file, Access access = Access::ReadWrite);

    /// Commits then survive a kill without waiting for the disk.
    void UseWriteAheadLog();
    void Execute(const char* sql);
    Statement Prepare(const char* sql);
    void CheckIntegrity();
    void CopyTo(const std::filesystem::path& file);

private:
    friend class Transaction;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
};

/// Rolls back unless it was committed.
class Transaction
{
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& _database;
};

} // namespace VELKO::Sqlite
