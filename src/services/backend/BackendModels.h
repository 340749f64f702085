#pragma once

#include "engine/Engine.h"
#include "foundation/json/JsonMembers.h"

namespace VELKO::Services
{
struct PlayerProfileModel
{
    void Describe(JsonMembers& json);

    std::string PlayerId;
    std::string DisplayName;
    std::string AvatarUrl;
};

struct LeaderboardEntry
{
    void Describe(JsonMembers& json);

    std::string PlayFabId;
    /// From 0.
    int Position = 0;
    int StatValue = 0;
    PlayerProfileModel Profile;
};

/// As it is constructed, it is the answer "nothing".
struct LeaderboardResult
{
    void Describe(JsonMembers& json);

    std::vector<LeaderboardEntry> Entries;
    /// UTC.
    std::optional<DateTime> NextReset;
    int Version = -1;
};

/// The player's result in one period.
struct PlayerStats
{
    void Describe(JsonMembers& json);

    int Position = 0;
    int StatValue = 0;
    int Version = 0;
};

struct LeaderboardStatsData
{
    void Describe(JsonMembers& json);

    std::string PlayFabId;
    std::optional<PlayerProfileModel> PlayerProfile;
    /// The end of the current period, in UTC.
    std::optional<DateTime> ResetTime;
    /// The current period first.
    std::optional<std::vector<PlayerStats>> Stats;
};

struct StatisticValue
{
    void Describe(JsonMembers& json);

    std::string StatisticName;
    int Value = 0;
    int Version = 0;
};

struct ItemInstance
{
    void Describe(JsonMembers& json);

    std::string ItemInstanceId;
    std::string ItemId;
    int RemainingUses = 0;
};
} // namespace VELKO::Services
