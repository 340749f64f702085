#pragma once

#include "engine/Engine.h"
#include "foundation/vocabulary/EGameMode.h"

namespace VELKO::Services
{
/// The player's usage counters: the stored ones behind methods, those of this run as fields.
class AnalyticsAdditionalData
{
public:
    /// Logs an error and gives None for a location that belongs to no mode.
    static EGameMode LocationToMode(int location);

    /// Seconds in the foreground.
    float TimeInGame() const;
    float GetTimeInGame(bool update);
    void UpdateTimeInGame();

    int SessionNumber() const;
    /// A greater number begins a session.
    void SetSessionNumber(int number);
    int SessionNumberPerDay() const;
    void SetSessionNumberPerDay(int number);
    /// These three times are UTC.
    DateTime SessionStartTime() const { return _sessionStartTime; }
    void SetSessionStartTime(DateTime time);
    DateTime FirstSessionPerDayStartTime() const;
    void SetFirstSessionPerDayStartTime(DateTime time);
    DateTime InstallTime() const;
    void SetInstallTime(DateTime time);
    /// Whole days since the install.
    int CurrentGameDay() const;

    int LevelsCompleted() const;
    void SetLevelsCompleted(int count);
    /// One more level won for the first time; a stored count at the largest number stays there.
    void CountLevelCompleted();
    int SolvedWords() const;
    void SetSolvedWords(int count);
    int UsedHints() const;
    void SetUsedHints(int count);
    const std::string& AbTestName() const;
    void SetAbTestName(const std::string& name);

    EGameMode GameMode() const;
    void SetGameMode(EGameMode mode);
    int GetGameModeEnterNumber(EGameMode mode) const;
    void IncrementGameModeEnterNumber(EGameMode mode);

    void TriggerStartLevelLoading();
    /// Milliseconds since TriggerStartLevelLoading.
    int MeasureLevelStartTime() const;

    void OnApplicationPause(bool paused);
    void OnApplicationQuit() { UpdateTimeInGame(); }
    void PrintData();

    int LevelsCompletedPerSession = 0;
    int InterInSession = 0;
    int LevelEndGamesInSession = 0;
    int ShufflesInSession = 0;
    bool WatchedAdsForSticker = false;
    /// These two times are local.
    DateTime InterShowLastTime = Clock::Today().AddDays(-1);
    DateTime RewardedShowLastTime = InterShowLastTime;

private:
    // Read once, so they outlast a reset of the store until the next run.
    mutable std::optional<float> _timeInGame;
    mutable std::optional<int> _sessionNumber;
    mutable std::optional<int> _sessionNumberPerDay;
    mutable std::optional<int> _usedHints;
    mutable std::optional<DateTime> _firstSessionPerDayStartTime;
    mutable std::string _abTestName;
    mutable EGameMode _gameMode = EGameMode::None;

    DateTime _sessionStartTime;
    DateTime _startLevelLoadingTime = Clock::Now();
    /// Time in the game is counted from here.
    DateTime _pauseDateTime = Clock::UtcNow();
};
} // namespace VELKO::Services
