#pragma once

#include "engine/Engine.h"
#include "foundation/events/ActionData.h"
#include "foundation/singletons/AutoSingleton.h"
#include "foundation/vocabulary/EGameAction.h"
#include "services/backend/LeaderboardItemData.h"

namespace VELKO::Levels
{
class LevelItem;
}

namespace VELKO
{
struct BackendAnswer;
}

namespace VELKO::Services
{
/// The weekly leaderboard as the game sees it: switches it on, logs in, turns game actions into points, sends them,
/// and knows the player's own result and its reward.
class PlayFabController : public AutoSingleton<PlayFabController>
{
public:
    using Callback = std::function<void(bool succeeded)>;
    static constexpr int NoTestPosition = -1;
    /// Asks GetLeaderboardReward for what every place earns.
    static constexpr int AnyPosition = -1;

    static bool IsEnable() { return _isEnable; }
    static void SetIsEnable(bool isEnable);
    /// Switched on and logged in. Nothing is sent and no point counts without it.
    static bool IsAvailable();

    /// The period's total as it was last sent or read.
    static int GetScores();
    static void SetGetScores(int scores);
    /// Points that are earned and not yet sent.
    static int TempScores();
    static void SetTempScores(int scores);

    static std::string GetLeaderboardWeeklyName();
    static bool UseTestLeaderboard();
    static void SetUseTestLeaderboard(bool use);
    static int UseTestPositionAndShowRewardScreen() { return _useTestPositionAndShowRewardScreen; }
    /// A position makes the previous period's reward claimable again, and NoTestPosition marks it claimed. Without a
    /// row for that period only NoTestPosition is accepted.
    static void SetUseTestPositionAndShowRewardScreen(int position);
    static void ResetTestPosition() { _useTestPositionAndShowRewardScreen = NoTestPosition; }
    /// The row as it is, or with the test position and score while one is set.
    static LeaderboardItemData WithTestPosition(const LeaderboardItemData& row);

    static bool CanInitialize(const Levels::LevelItem* levelItem, bool canAskAgain = true);
    /// For the current level.
    static bool TryGetLeaderboardScore(EGameAction action, int& score);
    static bool TryGetLeaderboardScore(const Levels::LevelItem* levelItem, EGameAction action, int& score);

    /// Reward ids by the last place, counted from 1, that earns them. Null while the remote table is malformed.
    static const std::map<int, std::string>* LeaderboardRewards();
    /// Empty when there is no reward.
    static std::string GetLeaderboardReward(int position, int score);
    static bool IsRewardClaimed(int version);
    static void SetRewardClaimed(int version, bool claimed);

    static void LogResult(std::string_view className, std::string_view method, const BackendAnswer& result);
    static void LogError(std::string_view className, std::string_view method, const BackendAnswer& error);

    /// Switches the leaderboard on and logs in.
    void Initialize();
    void InitializeIfEnable();
    bool CheckInitialize(const Levels::LevelItem* levelItem, bool canAskAgain = true);
    /// Asks the player whether to join.
    void ShowRequest();
    bool CheckFirstScoresInfo(bool setAsShown);
    /// Whether the previous period's reward waits to be claimed.
    bool CheckRewardForLeaderboard();
    /// For the start checks: a reward waits, or a test position is set, and there is a result to show.
    bool NeedShowRewardScreen();

    void AddLeaderboardScore(int value, bool upload);
    /// Calls back whether or not the upload succeeded.
    void UploadLeaderboardTempScore(Action callback = {});
    void UploadLeaderboardScore(int value, Callback callback = {});
    void LoadCurrentPlayerStats();
    void ClearCurrentPlayerStats(Callback callback = {});

    void Login();
    /// These tell whether a request was sent.
    bool LoginWithDeviceId(bool createUser, Callback callback);
    bool LoginWithFacebook(Callback callback);
    void Logout();
    void LinkFacebook(bool force);
    void LinkDeviceId(bool force);
    void SetFacebookUserInfo();

    const std::optional<LeaderboardItemData>& CurrentLeaderboardUserStats() const { return _currentStats; }
    const std::optional<LeaderboardItemData>& PreviousLeaderboardUserStats() const { return _previousStats; }

    void OnCreate() override;

    static inline bool EnableLogs = false;

    Event<> onLogin;
    Event<> onLogout;
    Event<> onLink;
    Event<> onSetPlayerInfo;

private:
    void LoginOrCreateWithDevice();
    void OnPlayFabLogin();
    void OnLinked();
    void OnFacebookInitialize();
    void OnFacebookLogin();
    void OnGameEventHandler(EGameAction action, const ActionData& data);
    void OnClearData();

    static inline bool _isEnable = false;
    static inline std::optional<int> _getScores;
    static inline std::optional<int> _tempScores;
    static inline std::optional<bool> _useTestLeaderboard;
    static inline std::optional<std::map<int, std::string>> _leaderboardRewards;
    static inline int _useTestPositionAndShowRewardScreen = NoTestPosition;

    std::optional<LeaderboardItemData> _currentStats;
    std::optional<LeaderboardItemData> _previousStats;
};
} // namespace VELKO::Services
