#pragma once

#include "engine/Engine.h"
#include "foundation/scroll/ScrollPaginatorPage.h"

namespace VELKO
{
class BaseUITimerText;
}

namespace VELKO::Services
{
class UILeaderboardCurrentPlayerPanel;
class UILeaderboardScrollView;
struct LeaderboardEntry;
struct LeaderboardItemData;

VELKO_ENUM(ELeaderboardType, int, GLOBAL = 0, GLOBAL_PREVIOUS = 1, FRIENDS = 10, FRIENDS_PREVIOUS = 11);

/// Loads one leaderboard and shows it with the player's own row and the time that the period has left.
/// Its holder activates it and then calls InitializeLeaderboard.
class UILeaderboardPage : public ScrollPaginatorPage
{
public:
    /// Fills the page, and again after every backend login and every change of the player's name or picture.
    void InitializeLeaderboard();
    /// UTC.
    virtual void SetResetTime(std::optional<DateTime> resetTime);

    void SetActive(bool active) override;
    void Bind(Fields& fields) override;
    void OnDisable() override { Hide(); }

protected:
    virtual void ReloadLeaderboard();
    virtual void Hide();
    void InitializeCurrentUserPanel(bool loadStats);
    void LoadCurrentPlayerStats(ELeaderboardType type);

    Ref<UILeaderboardCurrentPlayerPanel> _userPanel;
    Ref<BaseUITimerText> _timerText;
    /// A future reset time is known.
    bool _timerActive = false;

private:
    bool IsShown() const { return Owner()->ActiveInHierarchy(); }
    void OnPlayFabUpdate();
    void LoadLeaderboard(ELeaderboardType type);
    void OnLoadLeaderboard(const std::vector<LeaderboardEntry>& entries);
    void OnLoadLeaderboardAroundPlayer(const std::vector<LeaderboardEntry>& entries);
    /// Tells whether one of the entries is the player's.
    bool ShowOwnRow(const std::vector<LeaderboardEntry>& entries);
    void OnLoadCurrentPlayerStats(const LeaderboardItemData& row);
    void StopCountdown();

    ELeaderboardType _type = ELeaderboardType::GLOBAL;
    Ref<UILeaderboardScrollView> _scrollView;
    int _count = 100;
    /// Its parameter "COUNT" takes the days.
    Ref<Text> _leftDaysText;
};
} // namespace VELKO::Services
