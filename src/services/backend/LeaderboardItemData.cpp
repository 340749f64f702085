/*
 * Builds display rows from two kinds of backend answer. Both go through FromEntry, so names and
 * avatars follow the same rules whichever answer the row came from.
 */
#include "services/backend/LeaderboardItemData.h"

#include "services/backend/BackendModels.h"

namespace VELKO::Services
{
namespace
{
constexpr std::size_t IdLettersInName = 3;
}

LeaderboardItemData LeaderboardItemData::FromEntry(const LeaderboardEntry& entry, int version,
                                                   std::optional<DateTime> resetTime)
{
    return {.PlayFabId = entry.PlayFabId,
            .ResetTime = resetTime,
            .UserName = GetUserName(entry.PlayFabId, entry.Profile.DisplayName),
            .AvatarUrl = GetAvatarUrl(entry.Profile.AvatarUrl),
            .Position = entry.Position,
            .Score = entry.StatValue,
            .Version = version};
}

LeaderboardItemData LeaderboardItemData::FromStats(const LeaderboardStatsData& data, const PlayerStats& stats)
{
    const PlayerProfileModel profile = data.PlayerProfile.value_or(PlayerProfileModel());
    // The entry is filled by position, so this depends on the order of the fields in
    // LeaderboardEntry. A missing profile has become an empty one, which leads to a generated
    // name.
    return FromEntry({data.PlayFabId, stats.Position, stats.StatValue, profile}, stats.Version, data.ResetTime);
}

LeaderboardItemData LeaderboardItemData::WithResult(int position, int score) const
{
    LeaderboardItemData row = *this;
    row.Position = position;
    row.Score = score;
    return row;
}

// With no display name, the id "AB12CD" gives "Player_AB1"; an id shorter than three characters is
// used whole.
std::string LeaderboardItemData::GetUserName(const std::string& playFabId, const std::string& displayName)
{
    return displayName.empty() ? "Player_" + playFabId.substr(0, IdLettersInName) : displayName;
}
} // namespace VELKO::Services
