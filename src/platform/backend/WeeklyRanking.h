#pragma once

#include "engine/core/Json.h"
#include "platform/backend/BackendStore.h"

namespace VELKO
{

/// The leaderboards of the local backend as one player sees them: the stored players among the rivals.
class WeeklyRanking
{
public:
    WeeklyRanking(BackendStore& store, std::string player) : _store(store), _player(std::move(player)) {}

    /// The number of the running week.
    static int CurrentVersion();
    static Json Describe(const BackendProfile& profile, PlayerProfileViewConstraints view = {true, true});

    Json Leaderboard(const LeaderboardRequest& request) const;
    /// The player's places, newest first: always this week's, then those of earlier weeks while there is a score.
    Json PlayerPeriods(const std::string& statistic, int versionCount) const;

private:
    using Scores = std::vector<BackendStore::Score>;

    Scores Rank(const LeaderboardRequest& request, int version) const;
    /// The size of the list when the player is not in it.
    int PlaceOfPlayer(const Scores& scores) const;

    BackendStore& _store;
    std::string _player;
};

} // namespace VELKO
