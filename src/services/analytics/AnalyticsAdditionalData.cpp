/*
 * Keeps the counters and times used for analytics in the global player preferences. Some values
 * are read once and then held in the object, others go to the preferences on each call. A higher
 * session number restarts the session's level count and start time, and a start on a new day also
 * zeroes the daily session number. Time in game grows by the stretch since _pauseDateTime, which
 * OnApplicationPause and UpdateTimeInGame move forward.
 */
#include "services/analytics/AnalyticsAdditionalData.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "foundation/helpers/GameConstants.h"

namespace VELKO::Services
{
namespace
{
using Prefs = App::PlayerPrefsManager;
using Key = App::EPlayerPrefsKey;
constexpr auto Global = App::EPrefsScope::Global;

int ReadOnce(std::optional<int>& cached, Key key)
{
    // The optional tells a value not read yet from a stored 0, so a zero is not looked up again.
    if (!cached)
        cached = Prefs::GetInt(key, 0, Global);
    return *cached;
}

void Write(std::optional<int>& cached, Key key, int value)
{
    // Both copies change together, or ReadOnce would go on returning the old value.
    cached = value;
    Prefs::SetInt(key, value, Global);
}
} // namespace

EGameMode AnalyticsAdditionalData::LocationToMode(int location)
{
    // Special locations are matched before the story range, so a number that fell inside that
    // range would still get its own mode.
    switch (location)
    {
    case GameConstants::FIRST_FREEGAME_LOCATION: return EGameMode::Free;
    case GameConstants::LOCATION_SPECIAL_PARIS: return EGameMode::Paris;
    case GameConstants::LOCATION_SPECIAL_ZOO: return EGameMode::Zoo;
    case GameConstants::LOCATION_SPECIAL_CLINIC: return EGameMode::Clinic;
    }
    if (location >= GameConstants::FIRST_LOCATION && location <= GameConstants::LastLocationWithUpgrades)
        return EGameMode::Story;

    Log::Error("AnalyticsController -> LocationToString -> Wronh location number {}", location);
    return EGameMode::None;
}

float AnalyticsAdditionalData::TimeInGame() const
{
    if (!_timeInGame)
        _timeInGame = Prefs::GetFloat(Key::time_in_app, 0, Global);
    return *_timeInGame;
}

float AnalyticsAdditionalData::GetTimeInGame(bool update)
{
    if (update)
        UpdateTimeInGame();
    return TimeInGame();
}

void AnalyticsAdditionalData::UpdateTimeInGame()
{
    // A clock that was set back takes no time away.
    const DateTime now = Clock::UtcNow();
    // With 100 s stored and 30 s since the mark, the total becomes 130; a difference of -5 s
    // counts as 0.
    _timeInGame = TimeInGame() + static_cast<float>(std::max(0.0, (now - _pauseDateTime).TotalSeconds()));
    // Moving the mark keeps the next update from counting the same stretch twice.
    _pauseDateTime = now;
    Prefs::SetFloat(Key::time_in_app, *_timeInGame, Global);
}

int AnalyticsAdditionalData::SessionNumber() const
{
    return ReadOnce(_sessionNumber, Key::session_number);
}

void AnalyticsAdditionalData::SetSessionNumber(int number)
{
    // Compared with the old number, so this has to come before the write. Going from 3 to 4 resets
    // the session data; setting 3 again or a lower number only stores it.
    if (number > SessionNumber())
    {
        LevelsCompletedPerSession = 0;
        SetSessionStartTime(Clock::UtcNow());
    }
    Write(_sessionNumber, Key::session_number, number);
}

int AnalyticsAdditionalData::SessionNumberPerDay() const
{
    return ReadOnce(_sessionNumberPerDay, Key::session_number_per_day);
}

void AnalyticsAdditionalData::SetSessionNumberPerDay(int number)
{
    Write(_sessionNumberPerDay, Key::session_number_per_day, number);
}

void AnalyticsAdditionalData::SetSessionStartTime(DateTime time)
{
    _sessionStartTime = time;
    // Compares UTC calendar days, not spans of 24 hours: a first session at 23:50 and another at
    // 00:10 fall on different days. On the very first run the getter stores the current time, so
    // the dates normally match and nothing is reset.
    if (FirstSessionPerDayStartTime().Date() != Clock::UtcNow().Date())
        SetFirstSessionPerDayStartTime(time);
}

DateTime AnalyticsAdditionalData::FirstSessionPerDayStartTime() const
{
    if (!_firstSessionPerDayStartTime)
    {
        // Left unstored, it would read as today in every run, and the daily count would never reset.
        _firstSessionPerDayStartTime =
            Prefs::GetDateTime(Key::first_session_per_day_start_time, Clock::UtcNow(), Global);
        Prefs::SetDateTime(Key::first_session_per_day_start_time, *_firstSessionPerDayStartTime, Global);
    }
    return *_firstSessionPerDayStartTime;
}

void AnalyticsAdditionalData::SetFirstSessionPerDayStartTime(DateTime time)
{
    // A daily number meant for the new session has to be set after this call, or it is lost.
    SetSessionNumberPerDay(0);
    _firstSessionPerDayStartTime = time;
    Prefs::SetDateTime(Key::first_session_per_day_start_time, time, Global);
}

DateTime AnalyticsAdditionalData::InstallTime() const
{
    // Until an install time is stored this returns the current time and stores nothing, so
    // CurrentGameDay stays at 0.
    return Prefs::GetDateTime(Key::install_time, Clock::UtcNow(), Global);
}

void AnalyticsAdditionalData::SetInstallTime(DateTime time)
{
    Prefs::SetDateTime(Key::install_time, time, Global);
}

int AnalyticsAdditionalData::CurrentGameDay() const
{
    // Counts full days gone by: 47 hours after the install it is 1.
    return (Clock::UtcNow() - InstallTime()).Days();
}

int AnalyticsAdditionalData::LevelsCompleted() const
{
    return Prefs::GetInt(Key::levels_completed_number, 0, Global);
}

void AnalyticsAdditionalData::SetLevelsCompleted(int count)
{
    Prefs::SetInt(Key::levels_completed_number, count, Global);
}

void AnalyticsAdditionalData::CountLevelCompleted()
{
    Prefs::IncInt(Key::levels_completed_number, 1, Global);
}

int AnalyticsAdditionalData::SolvedWords() const
{
    return Prefs::GetInt(Key::solved_words, 0, Global);
}

void AnalyticsAdditionalData::SetSolvedWords(int count)
{
    Prefs::SetInt(Key::solved_words, count, Global);
}

int AnalyticsAdditionalData::UsedHints() const
{
    return ReadOnce(_usedHints, Key::hint_use_total);
}

void AnalyticsAdditionalData::SetUsedHints(int count)
{
    Write(_usedHints, Key::hint_use_total, count);
}

const std::string& AnalyticsAdditionalData::AbTestName() const
{
    // An empty cache counts as not loaded, so as long as there is no stored name each call reads
    // the preferences again.
    if (_abTestName.empty())
        _abTestName = Prefs::GetString(Key::app_abtest_name, "", Global);
    return _abTestName;
}

void AnalyticsAdditionalData::SetAbTestName(const std::string& name)
{
    _abTestName = name;
    Prefs::SetString(Key::app_abtest_name, name, Global);
}

EGameMode AnalyticsAdditionalData::GameMode() const
{
    // None marks the mode as not loaded yet, so it cannot be told apart from a stored None, which
    // is read again each time.
    if (_gameMode == EGameMode::None)
        _gameMode = static_cast<EGameMode>(Prefs::GetInt(Key::last_game_mode, 0, Global));
    return _gameMode;
}

void AnalyticsAdditionalData::SetGameMode(EGameMode mode)
{
    // The getter loads the stored mode first, so setting the mode of the last run again writes
    // nothing.
    if (mode == GameMode())
        return;
    _gameMode = mode;
    Prefs::SetInt(Key::last_game_mode, ToInt(mode), Global);
}

int AnalyticsAdditionalData::GetGameModeEnterNumber(EGameMode mode) const
{
    // Each mode has its own counter under its enum name, so renaming an enum value would start its
    // count from 0.
    return Prefs::GetInt(Key::game_mode_enter, EnumName(mode), 0, Global);
}

void AnalyticsAdditionalData::IncrementGameModeEnterNumber(EGameMode mode)
{
    Prefs::IncInt(Key::game_mode_enter, EnumName(mode), 1, Global);
}

void AnalyticsAdditionalData::TriggerStartLevelLoading()
{
    _startLevelLoadingTime = Clock::Now();
}

int AnalyticsAdditionalData::MeasureLevelStartTime() const
{
    const std::int64_t milliseconds = (Clock::Now() - _startLevelLoadingTime).TotalMilliseconds();
    // A long load is only logged; its time is still returned.
    if (milliseconds > TimeSpan::Minute)
        Log::Error("AnalyticsAdditionalData -> MeasureLevelStartTime -> big levelstartLoading {}ms", milliseconds);
    // A negative difference becomes 0, and one too large for an int is capped before the cast.
    return static_cast<int>(std::clamp<std::int64_t>(milliseconds, 0, std::numeric_limits<int>::max()));
}

void AnalyticsAdditionalData::OnApplicationPause(bool paused)
{
    // Pausing adds the stretch just played. Resuming only moves the mark, so the time in the
    // background is not counted.
    if (paused)
        UpdateTimeInGame();
    else
        _pauseDateTime = Clock::UtcNow();
}

void AnalyticsAdditionalData::PrintData()
{
    std::string dump;
    const auto print = [&dump](std::string_view label, const auto& value)
    { dump += fmt::format("{}: {}\n", label, value); };
    // Passing true also adds and stores the current stretch, so printing moves the counter. A
    // total of 90061 s prints as 1:01:01:01, days first.
    const TimeSpan played = TimeSpan::FromSeconds(GetTimeInGame(true));

    print("InstallTime", InstallTime());
    print("CurrentGameDay", CurrentGameDay());
    print("TimeInGame",
          fmt::format("{}:{:02}:{:02}:{:02}", played.Days(), played.Hours(), played.Minutes(), played.Seconds()));
    print("LevelsCompleted", LevelsCompleted());
    print("LevelsCompletedPerSession", LevelsCompletedPerSession);
    print("SessionNumber", SessionNumber());
    print("SessionStartTime", SessionStartTime());
    print("SessionNumberPerDay", SessionNumberPerDay());
    print("FirstSessionPerDayStartTime", FirstSessionPerDayStartTime());
    print("InterShowLastTime", InterShowLastTime);
    print("InterInSession", InterInSession);
    print("RewardedShowLastTime", RewardedShowLastTime);
    print("SolvedWords", SolvedWords());
    print("UsedHints", UsedHints());
    // The modes are listed by hand, so a new one is not printed until it is added here.
    for (const EGameMode mode :
         {EGameMode::Story, EGameMode::Paris, EGameMode::Clinic, EGameMode::Zoo, EGameMode::Free})
        print("EnterMode " + ToLower(EnumName(mode)), GetGameModeEnterNumber(mode));
    Log::Info("AnalyticsAdditionalData -> PrintData \r\n'{}'", dump);
}
} // namespace VELKO::Services
