#pragma once

#include "engine/Engine.h"
#include "services/backend/BackendModels.h"
#include "services/backend/BackendReply.h"

namespace VELKO::Services
{
/// The backend's leaderboards and statistics. While it is unavailable nothing is sent, and every call is answered at
/// once as a failed one is.
class PlayFabLeaderboardController
{
public:
    using Callback = std::function<void(const LeaderboardResult&)>;
    /// The current period when absent.
    using Version = std::optional<int>;

    /// Through the cloud function "getLeaderboard".
    static void GetCustomLeaderboard(const std::string& statisticName, int count, Version version, Callback callback);
    static void GetLeaderboard(const std::string& statisticName, int count, Version version, Callback callback);
    static void GetLeaderboardAroundPlayer(const std::string& statisticName, int count, Version version,
                                           Callback callback);
    static void GetFriendLeaderboard(const std::string& statisticName, int count, Version version, bool includeFacebook,
                                     Callback callback);
    static void GetFriendLeaderboardAroundPlayer(const std::string& statisticName, int count, Version version,
                                                 bool includeFacebook, Callback callback);

    /// The player's results in the current and the previous period.
    static void GetPlayerLeaderboard(const std::string& statisticName, ResultCallback<LeaderboardStatsData> callback);
    static void GetPlayerStatistics(ResultCallback<std::vector<StatisticValue>> callback);
    static void UpdatePlayerStatistics(const std::string& statisticName, int value, SuccessCallback callback);
    static void UpdatePlayerStatistics(const std::string& statisticName, const std::vector<int>& values,
                                       SuccessCallback callback);
    static void UpdatePlayerStatistics(const std::vector<StatisticUpdate>& stats, SuccessCallback callback);
    static void ClearPlayerStatistic(const std::string& statisticName, SuccessCallback callback);
};
} // namespace VELKO::Services
