/*
 * Ties the members of the backend's answers to their JSON names, so that the JSON code can fill
 * them. Nested models, such as the profile inside a leaderboard entry, are handled through their
 * own Describe.
 */
#include "services/backend/BackendModels.h"

namespace VELKO::Services
{
namespace
{
// The time arrives as ISO text, so it is read into a local string first and then parsed as UTC.
// The target is assigned on each call, replacing what it held.
void ReadUtc(JsonMembers& json, std::string_view name, std::optional<DateTime>& time)
{
    std::string text;
    json(name, text);
    time = Clock::ParseIsoAsUtc(text);
}
} // namespace

void PlayerProfileModel::Describe(JsonMembers& json)
{
    json("PlayerId", PlayerId);
    json("DisplayName", DisplayName);
    json("AvatarUrl", AvatarUrl);
}

void LeaderboardEntry::Describe(JsonMembers& json)
{
    json("PlayFabId", PlayFabId);
    json("Position", Position);
    json("StatValue", StatValue);
    json("Profile", Profile);
}

void LeaderboardResult::Describe(JsonMembers& json)
{
    // The JSON name differs from the member here: the rows come under "Leaderboard".
    json("Leaderboard", Entries);
    ReadUtc(json, "NextReset", NextReset);
    json("Version", Version);
}

void PlayerStats::Describe(JsonMembers& json)
{
    json("Position", Position);
    json("StatValue", StatValue);
    json("Version", Version);
}

void LeaderboardStatsData::Describe(JsonMembers& json)
{
    json("PlayFabId", PlayFabId);
    json("PlayerProfile", PlayerProfile);
    ReadUtc(json, "ResetTime", ResetTime);
    json("Stats", Stats);
}

void StatisticValue::Describe(JsonMembers& json)
{
    json("StatisticName", StatisticName);
    json("Value", Value);
    json("Version", Version);
}

void ItemInstance::Describe(JsonMembers& json)
{
    json("ItemInstanceId", ItemInstanceId);
    json("ItemId", ItemId);
    json("RemainingUses", RemainingUses);
}

} // namespace VELKO::Services
