/*
 * Keeps players, their login identities and their statistics per period in three SQLite tables. An
 * identity leads to a player id, and that id is the key for profiles and values. The uniqueness
 * rules live in the primary keys, and Link and Add rely on them to replace or add up rows. Changes
 * that touch several rows run in one transaction.
 */
#include "platform/backend/BackendStore.h"

#include "engine/core/Random.h"

#include <fmt/core.h>
#include <limits>

namespace VELKO
{

BackendStore::BackendStore(const std::filesystem::path& file) : _database(file)
{
    _database.UseWriteAheadLog();
    // A cut file shows itself only on the page that is missing, which may be read long after.
    _database.CheckIntegrity();
    // Runs at every opening, so each table is created only if it is absent; a changed column here
    // would not reach a file that already has the table. The key on kind and key gives an identity
    // at most one player.
    _database.Execute(R"(
        BEGIN;
        CREATE TABLE IF NOT EXISTS players(
            id TEXT PRIMARY KEY, display_name TEXT NOT NULL DEFAULT '', avatar_url TEXT NOT NULL DEFAULT '');
        CREATE TABLE IF NOT EXISTS identities(kind TEXT, key TEXT, player TEXT NOT NULL, PRIMARY KEY(kind, key));
        CREATE TABLE IF NOT EXISTS statistics(
            name TEXT, version INTEGER, player TEXT, value INTEGER NOT NULL, PRIMARY KEY(name, version, player));
        COMMIT;)");
}

std::optional<std::string> BackendStore::PlayerOf(const BackendIdentity& identity)
{
    auto query = _database.Prepare("SELECT player FROM identities WHERE kind = ? AND key = ?");
    return query.With(identity.kind, identity.key).Next() ? std::optional(query.Text(0)) : std::nullopt;
}

std::string BackendStore::CreatePlayer(const BackendIdentity& identity)
{
    // The player and the identity are committed together, so no player is left without a way to
    // log in. Link opens no transaction of its own and joins this one.
    Sqlite::Transaction transaction(_database);
    std::int64_t seed = 0;
    if (auto count = _database.Prepare("SELECT count(*) FROM players"); count.Next())
        seed = count.Integer(0);
    // The id follows from the number of players and the key, so the same accounts created in the
    // same order get the same ids. With 2 players and the key "ab" the seed goes 2, 159, 5027.
    // Taking the remainder at every step keeps the product far from overflow.
    for (const char letter : identity.key)
        seed = (seed * 31 + letter) % std::numeric_limits<int>::max();

    RandomGenerator random(seed);
    // Drawn in its own statement because the order in which function arguments are evaluated is
    // unspecified, and the two halves could otherwise swap.
    const std::uint32_t high = random.Next();
    const std::string id = fmt::format("{:08X}{:08X}", high, random.Next());
    _database.Prepare("INSERT INTO players(id) VALUES(?)").With(id).Run();
    Link(id, identity);
    transaction.Commit();
    return id;
}

// REPLACE drops the row with the same kind and key, whoever owned it. Nothing limits a player to
// one identity of a kind, so several devices can lead to one account.
void BackendStore::Link(const std::string& player, const BackendIdentity& identity)
{
    _database.Prepare("REPLACE INTO identities VALUES(?, ?, ?)").With(identity.kind, identity.key, player).Run();
}

bool BackendStore::IsLinked(const std::string& player, const std::string& kind)
{
    return _database.Prepare("SELECT 1 FROM identities WHERE player = ? AND kind = ?").With(player, kind).Next();
}

// Removes every identity of this kind that the player has, not just one.
void BackendStore::Unlink(const std::string& player, const std::string& kind)
{
    _database.Prepare("DELETE FROM identities WHERE player = ? AND kind = ?").With(player, kind).Run();
}

// An unknown player gives a profile with only the id filled in, not an error.
BackendProfile BackendStore::Profile(const std::string& player)
{
    auto query = _database.Prepare("SELECT display_name, avatar_url FROM players WHERE id = ?");
    return query.With(player).Next() ? BackendProfile{player, query.Text(0), query.Text(1)} : BackendProfile{player};
}

void BackendStore::SetDisplayName(const std::string& player, const std::string& name)
{
    _database.Prepare("UPDATE players SET display_name = ? WHERE id = ?").With(name, player).Run();
}

void BackendStore::SetAvatarUrl(const std::string& player, const std::string& url)
{
    _database.Prepare("UPDATE players SET avatar_url = ? WHERE id = ?").With(url, player).Run();
}

void BackendStore::Add(const std::string& player, int version, const std::vector<StatisticUpdate>& updates)
{
    Sqlite::Transaction transaction(_database);
    // The first value inserts the row and later ones add to it, so 5 and 7 for one name give 12
    // even within one call. The sum stops at the largest int: 2147483600 plus 100 is stored as
    // 2147483647, which lets the readers cast back to int.
    auto add = _database.Prepare("INSERT INTO statistics VALUES(?, ?, ?, ?) "
                                 "ON CONFLICT DO UPDATE SET value = min(value + excluded.value, ?)");
    for (const StatisticUpdate& update : updates)
        add.With(update.statisticName, version, player, update.value, std::numeric_limits<int>::max()).Run();
    transaction.Commit();
}

void BackendStore::Clear(const std::string& player, const std::string& statistic, int version)
{
    // The row is deleted rather than set to 0, so the player disappears from this period's Scores
    // until the next Add.
    _database.Prepare("DELETE FROM statistics WHERE player = ? AND name = ? AND version = ?")
        .With(player, statistic, version)
        .Run();
}

std::vector<StatisticUpdate> BackendStore::Statistics(const std::string& player, int version)
{
    auto query = _database.Prepare("SELECT name, value FROM statistics WHERE player = ? AND version = ? ORDER BY name");
    std::vector<StatisticUpdate> totals;
    for (query.With(player, version); query.Next();)
        totals.push_back({query.Text(0), static_cast<int>(query.Integer(1))});
    return totals;
}

std::vector<BackendStore::Score> BackendStore::Scores(const std::string& statistic, int version)
{
    // Rows come in order of id, not of value: ranking is left to the caller, and equal scores
    // arrive in a stable order.
    auto query = _database.Prepare("SELECT id, display_name, avatar_url, value FROM statistics "
                                   "JOIN players ON id = player WHERE name = ? AND version = ? ORDER BY id");
    std::vector<Score> scores;
    for (query.With(statistic, version); query.Next();)
        scores.push_back({{query.Text(0), query.Text(1), query.Text(2)}, static_cast<int>(query.Integer(3))});
    return scores;
}

} // namespace VELKO
