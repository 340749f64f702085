#pragma once

#include "platform/backend/BackendService.h"
#include "platform/backend/Rivals.h"
#include "platform/storage/Sqlite.h"

namespace VELKO
{

/// A way to log in: a device or a user of the social network.
struct BackendIdentity
{
    static constexpr const char* Device = "device";
    static constexpr const char* Social = "social";

    std::string kind;
    std::string key;
};

/// The accounts and statistics of the local backend. Failures throw `Sqlite::Error`.
class BackendStore
{
public:
    struct Score
    {
        BackendProfile player;
        int value = 0;
    };

    explicit BackendStore(const std::filesystem::path& file);

    std::optional<std::string> PlayerOf(const BackendIdentity& identity);
    /// Gives the new player's id.
    std::string CreatePlayer(const BackendIdentity& identity);
    /// Takes the identity from whoever had it.
    void Link(const std::string& player, const BackendIdentity& identity);
    bool IsLinked(const std::string& player, const std::string& kind);
    void Unlink(const std::string& player, const std::string& kind);

    BackendProfile Profile(const std::string& player);
    void SetDisplayName(const std::string& player, const std::string& name);
    void SetAvatarUrl(const std::string& player, const std::string& url);

    void Add(const std::string& player, int version, const std::vector<StatisticUpdate>& updates);
    /// Resets one period's value; the periods before it keep theirs, and the rewards that they are owed.
    void Clear(const std::string& player, const std::string& statistic, int version);
    std::vector<StatisticUpdate> Statistics(const std::string& player, int version);
    std::vector<Score> Scores(const std::string& statistic, int version);

private:
    Sqlite::Database _database;
};

} // namespace VELKO
