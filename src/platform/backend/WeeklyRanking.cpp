/*
 * Builds the weekly leaderboards on demand by merging the stored scores with points computed for
 * the rivals, and keeps no ranking between calls. The week number comes from the UTC clock and
 * serves as the version of a board. Both queries, one for a page of the board and one for the
 * player's own history, go through Rank. It returns a list sorted from most to fewest points, so
 * an index in that list is the zero-based position that callers receive.
 */
#include "platform/backend/WeeklyRanking.h"

#include "engine/core/Clock.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace VELKO
{

namespace
{
constexpr int DaysPerWeek = 7;

// 5 January 1970 was a Monday, so adding whole multiples of seven days gives Mondays at midnight
// UTC.
DateTime FirstMonday()
{
    return {1970, 1, 5};
}

// The whole part is the week number and the fraction is the share of that week gone: 10.5 days
// after the first Monday give 1.5, so week 1 is half over. A clock set before that Monday gives 0,
// which keeps versions from going negative.
double WeeksPassed()
{
    return std::max(0.0, (Clock::UtcNow() - FirstMonday()).TotalDays() / DaysPerWeek);
}

std::string NextReset()
{
    // The running week ends where the next begins, hence the added one: in week 0 the reset is 7
    // days after the first Monday, on 12 January 1970.
    const DateTime reset = FirstMonday().AddDays((WeeklyRanking::CurrentVersion() + 1.0) * DaysPerWeek);
    return reset.ToString("yyyy-MM-ddTHH:mm:ssZ");
}
} // namespace

int WeeklyRanking::CurrentVersion()
{
    return static_cast<int>(WeeksPassed());
}

Json WeeklyRanking::Describe(const BackendProfile& profile, PlayerProfileViewConstraints view)
{
    // A hidden field is sent as empty text, so its key is present either way.
    return {{"PlayerId", profile.id},
            {"DisplayName", view.showDisplayName ? profile.displayName : ""},
            {"AvatarUrl", view.showAvatarUrl ? profile.avatarUrl : ""}};
}

Json WeeklyRanking::Leaderboard(const LeaderboardRequest& request) const
{
    const int version = request.version.value_or(CurrentVersion());
    // Weeks that have not begun are refused as well as negative ones.
    if (version < 0 || version > CurrentVersion())
        throw std::runtime_error("StatisticVersionInvalid");

    const Scores scores = Rank(request, version);
    const int size = static_cast<int>(scores.size());
    const int count = std::clamp(request.maxResultsCount, 0, size);
    // Centres the page on the player, then shifts it to stay inside the list. With 20 entries and
    // a count of 5, place 10 starts the page at 8, while place 19 would start it at 17 and is
    // pulled back to 15. As count is at most size, the upper bound cannot drop below 0.
    const int first = request.aroundPlayer ? std::clamp(PlaceOfPlayer(scores) - count / 2, 0, size - count) : 0;

    Json entries = Json::array();
    for (int place = first; place < first + count; ++place)
        entries.push_back({{"PlayFabId", scores[place].player.id},
                           {"Position", place},
                           {"StatValue", scores[place].value},
                           {"Profile", Describe(scores[place].player, request.profileConstraints)}});
    return {{"Leaderboard", entries}, {"NextReset", NextReset()}, {"Version", version}};
}

Json WeeklyRanking::PlayerPeriods(const std::string& statistic, int versionCount) const
{
    Json stats = Json::array();
    const int current = CurrentVersion();
    for (int version = current; version >= 0 && current - version < versionCount; --version)
    {
        // Asking around the player makes Rank add a missing player with 0 points, so the running
        // week has a place. Earlier weeks go without that, and the first one lacking the player
        // ends the history.
        const Scores scores = Rank({.statisticName = statistic, .aroundPlayer = version == current}, version);
        const int place = PlaceOfPlayer(scores);
        if (place == std::ssize(scores))
            break;
        stats.push_back({{"Position", place}, {"StatValue", scores[place].value}, {"Version", version}});
    }
    return {{"PlayFabId", _player},
            {"PlayerProfile", Describe(_store.Profile(_player))},
            {"ResetTime", NextReset()},
            {"Stats", stats}};
}

WeeklyRanking::Scores WeeklyRanking::Rank(const LeaderboardRequest& request, int version) const
{
    Scores scores = _store.Scores(request.statisticName, version);
    // Of the stored scores only the player's own survives here; friends come solely from the
    // rivals added below.
    if (request.friendsOnly)
        std::erase_if(scores, [this](const auto& score) { return score.player.id != _player; });
    if (request.aroundPlayer && PlaceOfPlayer(scores) == std::ssize(scores))
        scores.push_back({_store.Profile(_player), 0});

    const bool seesFriends = request.includeSocialFriends && _store.IsLinked(_player, BackendIdentity::Social);
    // The elapsed share is counted from the start of the requested week: at 2.25 weeks passed,
    // version 2 gives 0.25.
    for (const Rival& rival : Rival::All())
        if (!request.friendsOnly || (rival.isFriend && seesFriends))
            scores.push_back({rival.profile, rival.Score(version, WeeksPassed() - version)});

    // Equal scores keep their order of insertion, so stored players, including one just added with
    // 0, stand ahead of rivals with the same points.
    std::ranges::stable_sort(scores, std::greater(), &BackendStore::Score::value);
    return scores;
}

int WeeklyRanking::PlaceOfPlayer(const Scores& scores) const
{
    const auto own = std::ranges::find(scores, _player, [](const auto& score) { return score.player.id; });
    return static_cast<int>(own - scores.begin());
}

} // namespace VELKO
