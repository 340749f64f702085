#pragma once

#include "engine/Engine.h"

namespace VELKO::Services
{
struct LeaderboardEntry;
struct LeaderboardStatsData;
struct PlayerStats;

/// One row of a leaderboard.
struct LeaderboardItemData
{
    static LeaderboardItemData FromEntry(const LeaderboardEntry& entry, int version = 0,
                                         std::optional<DateTime> resetTime = {});
    static LeaderboardItemData FromStats(const LeaderboardStatsData& data, const PlayerStats& stats);
    LeaderboardItemData WithResult(int position, int score) const;

    /// A player without a name is called after the start of their id.
    static std::string GetUserName(const std::string& playFabId, const std::string& displayName);
    static std::string GetAvatarUrl(const std::string& url) { return url; }

    std::string PlayFabId;
    /// When the period ends, in UTC; known for the player's own rows only.
    std::optional<DateTime> ResetTime;
    std::string UserName;
    std::string AvatarUrl;
    /// From 0.
    int Position = 0;
    int Score = 0;
    int Version = 0;
};
} // namespace VELKO::Services
