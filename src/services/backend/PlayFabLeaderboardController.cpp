/*
 * Builds the requests for leaderboards and player statistics and hands them to the platform's
 * backend, either as typed calls or as cloud functions with JSON parameters. Each public method
 * passes its own name along to label the reply, and a shared adapter turns the raw answer into
 * what the callback takes. Availability is checked before anything is sent, in the shared read
 * helper, in the last of the update overloads or in the method itself. No state is kept between
 * calls, so a callback may run before the method that took it has returned.
 */
#include "services/backend/PlayFabLeaderboardController.h"

#include "platform/Platform.h"
#include "services/backend/PlayFabController.h"

namespace VELKO::Services
{
namespace
{
using Callback = PlayFabLeaderboardController::Callback;

// Used for the typed requests and the cloud function alike, so both ask for the same profile
// fields.
constexpr PlayerProfileViewConstraints ProfileView = {.showDisplayName = true, .showAvatarUrl = true};
// The current period and the one before it, which PlayFabController reads as rows 0 and 1.
constexpr int OwnPeriods = 2;

struct LeaderboardParameters
{
    void Describe(JsonMembers& json)
    {
        // The view is spelled out by hand for the cloud function, so a field that is newly
        // switched on in ProfileView has to be added here as well.
        std::map<std::string, bool> view = {{"ShowDisplayName", ProfileView.showDisplayName},
                                            {"ShowAvatarUrl", ProfileView.showAvatarUrl}};
        json("statisticName", statisticName);
        json("maxResultsCount", maxResultsCount);
        json("version", version);
        json("profileConstraints", view);
    }

    std::string statisticName;
    int maxResultsCount = 0;
    std::optional<int> version;
};

struct PlayerParameters
{
    void Describe(JsonMembers& json)
    {
        json("statisticName", statisticName);
        // Left out when absent: clearing a statistic sends its name alone, while reading the
        // player's rows adds a count of 2.
        if (countVersions)
            json("countVersions", countVersions);
    }

    std::string statisticName;
    std::optional<int> countVersions;
};

BackendReply Reply(const char* method)
{
    return {"PlayFabLeaderboardController", method};
}

// Replaces a missing result with an empty LeaderboardResult, so the callback gets a value in
// either case but cannot tell a failure from a board without rows.
BackendService::Callback ToLeaderboard(const char* method, Callback callback)
{
    return Reply(method).ToResult<LeaderboardResult>([callback = std::move(callback)](const auto& result)
                                                     { Invoke(callback, result.value_or(LeaderboardResult())); });
}

template <class Parameters>
void Execute(const char* function, const Parameters& parameters, BackendService::Callback completed)
{
    Platform::Backend().ExecuteCloudFunction(function, JsonExtensions::SafeSerializeObject(parameters), true,
                                             std::move(completed));
}

void Read(const char* method, LeaderboardRequest request, Callback callback)
{
    if (!PlayFabController::IsAvailable())
        return Invoke(callback, LeaderboardResult());
    // Set here for all typed reads, so whatever a caller put into this field is overwritten.
    request.profileConstraints = ProfileView;
    Platform::Backend().GetLeaderboard(request, ToLeaderboard(method, std::move(callback)));
}
} // namespace

void PlayFabLeaderboardController::GetCustomLeaderboard(const std::string& statisticName, int count, Version version,
                                                        Callback callback)
{
    // This path does not go through Read and therefore needs its own check.
    if (!PlayFabController::IsAvailable())
        return Invoke(callback, LeaderboardResult());
    // __func__ names the function it is written in, so it has to be passed from the public method;
    // inside a helper it would give the helper's name.
    Execute("getLeaderboard", LeaderboardParameters{statisticName, count, version},
            ToLeaderboard(__func__, std::move(callback)));
}

void PlayFabLeaderboardController::GetLeaderboard(const std::string& statisticName, int count, Version version,
                                                  Callback callback)
{
    try
    {
        // The callback is copied and not moved, because the handler below still needs it to answer
        // with an empty result.
        Read(__func__, {statisticName, count, version}, callback);
    }
    catch (const std::exception& exception)
    {
        Log::Exception(exception);
        Invoke(callback, LeaderboardResult());
    }
}

void PlayFabLeaderboardController::GetLeaderboardAroundPlayer(const std::string& statisticName, int count,
                                                              Version version, Callback callback)
{
    // The members are named because the flags differ from read to read; those not listed keep
    // their defaults.
    Read(__func__, {.statisticName = statisticName, .maxResultsCount = count, .version = version, .aroundPlayer = true},
         std::move(callback));
}

void PlayFabLeaderboardController::GetFriendLeaderboard(const std::string& statisticName, int count, Version version,
                                                        bool includeFacebook, Callback callback)
{
    const LeaderboardRequest request = {.statisticName = statisticName,
                                        .maxResultsCount = count,
                                        .version = version,
                                        .friendsOnly = true,
                                        .includeSocialFriends = includeFacebook};
    Read(__func__, request, std::move(callback));
}

void PlayFabLeaderboardController::GetFriendLeaderboardAroundPlayer(const std::string& statisticName, int count,
                                                                    Version version, bool includeFacebook,
                                                                    Callback callback)
{
    const LeaderboardRequest request = {.statisticName = statisticName,
                                        .maxResultsCount = count,
                                        .version = version,
                                        .aroundPlayer = true,
                                        .friendsOnly = true,
                                        .includeSocialFriends = includeFacebook};
    Read(__func__, request, std::move(callback));
}

void PlayFabLeaderboardController::GetPlayerLeaderboard(const std::string& statisticName,
                                                        ResultCallback<LeaderboardStatsData> callback)
{
    // Answers with nullopt, not with empty data, so the caller can tell that there was no result
    // and keep what it has.
    if (!PlayFabController::IsAvailable())
        return Invoke(callback, std::nullopt);
    Execute("getPlayerLeaderboard", PlayerParameters{statisticName, OwnPeriods},
            Reply(__func__).ToResult(std::move(callback)));
}

void PlayFabLeaderboardController::GetPlayerStatistics(ResultCallback<std::vector<StatisticValue>> callback)
{
    if (!PlayFabController::IsAvailable())
        return Invoke(callback, std::nullopt);
    Platform::Backend().GetStatistics(Reply(__func__).ToResult(std::move(callback)));
}

void PlayFabLeaderboardController::UpdatePlayerStatistics(const std::string& statisticName, int value,
                                                          SuccessCallback callback)
{
    // The braces make a vector with one element: a value of 7 is one update of 7, not seven
    // elements.
    UpdatePlayerStatistics(statisticName, std::vector{value}, std::move(callback));
}

void PlayFabLeaderboardController::UpdatePlayerStatistics(const std::string& statisticName,
                                                          const std::vector<int>& values, SuccessCallback callback)
{
    std::vector<StatisticUpdate> stats;
    // Each value becomes an update of its own under the same name, so 3 and 5 are sent as two
    // entries and are not added up here.
    for (const int value : values)
        stats.push_back({statisticName, value});
    UpdatePlayerStatistics(stats, std::move(callback));
}

void PlayFabLeaderboardController::UpdatePlayerStatistics(const std::vector<StatisticUpdate>& stats,
                                                          SuccessCallback callback)
{
    // The other two overloads end here, so one check covers them all. The immediate false is also
    // what makes PlayFabController put unsent points back into its pending total.
    if (!PlayFabController::IsAvailable())
        return Invoke(callback, false);
    Platform::Backend().UpdateStatistics(stats, Reply(__func__).ToSuccess(std::move(callback)));
}

void PlayFabLeaderboardController::ClearPlayerStatistic(const std::string& statisticName, SuccessCallback callback)
{
    if (!PlayFabController::IsAvailable())
        return Invoke(callback, false);
    // Leaves countVersions empty, so the parameters hold nothing but the statistic's name.
    Execute("clearPlayerStatistic", PlayerParameters{statisticName}, Reply(__func__).ToSuccess(std::move(callback)));
}
} // namespace VELKO::Services
