/*
 * Turns game actions into weekly leaderboard points and logs the player in so that they can be
 * sent. Actions reach one handler, which adds points to a stored pending total; the end of a level
 * or location moves that total into the sent one and uploads it. Login tries Facebook first and
 * the device second, and a success loads the player's rows, which give the current total and
 * decide the previous period's reward. The switch, both totals and the choice of test leaderboard
 * are static and backed by preferences, while the two rows belong to the component.
 */
#include "services/backend/PlayFabController.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "foundation/events/GameEventsManager.h"
#include "levels/managers/LevelsManager.h"
#include "services/analytics/AnalyticsController.h"
#include "services/backend/PlayFabAuthController.h"
#include "services/backend/PlayFabLeaderboardController.h"
#include "services/social/FBUserInfo.h"
#include "services/social/FacebookController.h"
#include "story/narrative/NarrativeController.h"

namespace VELKO::Services
{
using namespace App;
using Levels::ELocationType;
using Levels::LevelItem;

REGISTER_COMPONENT(PlayFabController);

namespace
{
using Key = EPlayerPrefsKey;
constexpr auto Global = EPrefsScope::Global;

constexpr int MinScoreForReward = 10;
constexpr int FirstScoresInfoScore = 75;
constexpr int TestScore = 400;
constexpr int EventLocationFactor = 3;

// Points on an ordinary level; an action without an entry earns nothing. On an event level
// LevelRewarded gives 5 * 3 = 15.
const std::map<EGameAction, int> Scores = {{EGameAction::Word_Solve, 1},
                                           {EGameAction::LevelRewarded, 5},
                                           {EGameAction::Hint_LetterNext, 1},
                                           {EGameAction::Hint_LetterSelect, 1},
                                           {EGameAction::Hint_WordRandom, 1},
                                           {EGameAction::Hint_WordSelect, 1},
                                           {EGameAction::Hint_LettersOfWords, 1},
                                           {EGameAction::LocationUpgrade, 5},
                                           {EGameAction::WeeklyPhrase_LetterCollect, 1},
                                           {EGameAction::AddCoinsByHintReward, 1}};

const LevelItem* CurrentLevel()
{
    const auto levels = ApplicationController::CurrentLevelsManager();
    return levels ? levels->CurrentLevel() : nullptr;
}

ELocationType LocationTypeOf(const LevelItem* level)
{
    // A missing level or location gives None, which is neither ordinary nor an event, so it earns
    // no points and cannot switch the leaderboard on.
    return level && level->LevelLocation() ? level->LevelLocation()->LocationType() : ELocationType::None;
}

bool IsOrdinary(ELocationType type)
{
    return type == ELocationType::Simple || type == ELocationType::FreeGame;
}

bool IsEvent(ELocationType type)
{
    // Depends on the declaration order of the enum: a type placed between these two also gets the
    // event factor.
    return type >= ELocationType::Special_Paris && type <= ELocationType::Special_Clinic;
}
} // namespace

void PlayFabController::OnCreate()
{
    AutoSingleton::OnCreate();
    // Leaves before subscribing when this is not the singleton's instance, since a second
    // subscriber would count the same action twice.
    if (!IsInstance())
        return;

    SetDontDestroy();
    FacebookController::onInitialize.Add(this, &PlayFabController::OnFacebookInitialize);
    FacebookController::onLogin.Add(this, &PlayFabController::OnFacebookLogin);
    GameEventsManager::onHappenedGlobalAction.Add(this, &PlayFabController::OnGameEventHandler);
    // Restores the switch alone; logging in is left to later calls such as InitializeIfEnable.
    _isEnable = PlayerPrefsManager::GetBool(Key::playfab_enable, false, Global);
}

void PlayFabController::SetIsEnable(bool isEnable)
{
    _isEnable = isEnable;
    PlayerPrefsManager::SetBool(Key::playfab_enable, isEnable, Global);
}

bool PlayFabController::IsAvailable()
{
    return _isEnable && PlayFabAuthController::IsLogin();
}

bool PlayFabController::CanInitialize(const LevelItem* levelItem, bool canAskAgain)
{
    using Levels::LevelItemExtensions::CompareTo;
    // All conditions have to hold, so of the two remote level thresholds the later one decides.
    // With canAskAgain false, a player who was asked before is refused whatever the answer was,
    // because only the presence of the key is tested.
    return levelItem && !_isEnable && RemoteConfigValues::leaderboard_enable() &&
           CompareTo(levelItem, RemoteConfigValues::leaderboard_enable_level()) >= 0 &&
           CompareTo(levelItem, RemoteConfigValues::first_level_with_achievements()) >= 0 &&
           (canAskAgain || !PlayerPrefsManager::HasKey(Key::playfab_ask_for_enable, Global));
}

bool PlayFabController::CheckInitialize(const LevelItem* levelItem, bool canAskAgain)
{
    // Stricter than CanInitialize, which ignores the location: an event level can pass there and
    // is still refused here.
    if (!CanInitialize(levelItem, canAskAgain) || !IsOrdinary(LocationTypeOf(levelItem)))
        return false;
    Initialize();
    return true;
}

void PlayFabController::Initialize()
{
    // The switch goes first, because a successful login loads the stats, and that request is not
    // sent while IsAvailable is false.
    SetIsEnable(true);
    Login();
}

void PlayFabController::InitializeIfEnable()
{
    _isEnable = PlayerPrefsManager::GetBool(Key::playfab_enable, false, Global);
    if (_isEnable)
        Initialize();
}

void PlayFabController::ShowRequest()
{
    using namespace Story;
    const auto answered = [this](ENarrativeAnswer answer)
    {
        if (answer == ENarrativeAnswer::YES)
            Initialize();
        AnalyticsController::TrackPlayFabActivateAnswer(answer);
    };
    // Stored before the question appears, so a question that is left unanswered counts as asked
    // too.
    PlayerPrefsManager::SetBool(Key::playfab_ask_for_enable, true, Global);
    NarrativeController::Instance()->ShowLocationQuestionNarrative(
        ENarrativeType::Dog_Sport, ENarrativeCharacter::Mars, ELocalizationItem::Narrative_Leaderboard_Activate, 0,
        false, true, ELocalizationItem::Yes, ELocalizationItem::No, Guarded(this, answered),
        ENarrativeShowSide::FROM_LEFT);
}

void PlayFabController::Login()
{
    // An open session is kept as it is: onLogin is not raised again and the stats are not
    // reloaded.
    if (PlayFabAuthController::IsLogin())
        return;

    const auto answered = [this](bool succeeded)
    {
        // The Facebook login is sent with create off, so a player whose Facebook has no account
        // here falls through to the device login, which may create one and then tries to link
        // Facebook to it.
        if (!succeeded)
            return LoginOrCreateWithDevice();
        LinkDeviceId(true);
        OnPlayFabLogin();
    };
    // False means that there is no token and the callback will not run, so the device login has to
    // start here. With a token, the callback above decides, and the two paths cannot both start
    // it.
    if (!LoginWithFacebook(Guarded(this, answered)))
        LoginOrCreateWithDevice();
}

void PlayFabController::LoginOrCreateWithDevice()
{
    const auto answered = [this](bool succeeded)
    {
        if (!succeeded)
            return;
        // Does nothing without a Facebook token. The login counts as complete without waiting for
        // the link.
        LinkFacebook(true);
        OnPlayFabLogin();
    };
    LoginWithDeviceId(true, Guarded(this, answered));
}

bool PlayFabController::LoginWithDeviceId(bool createUser, Callback callback)
{
    PlayFabAuthController::LoginWithDeviceId(createUser, std::move(callback));
    return true;
}

bool PlayFabController::LoginWithFacebook(Callback callback)
{
    const auto token = FacebookController::AccessToken();
    if (token)
        PlayFabAuthController::LoginWithFacebook(token->text, false, std::move(callback));
    return token.has_value();
}

void PlayFabController::OnPlayFabLogin()
{
    onLogin();
    LoadCurrentPlayerStats();
}

void PlayFabController::Logout()
{
    // Keeps onLogout from being raised when there was no session to end.
    if (!PlayFabAuthController::IsLogin())
        return;
    PlayFabAuthController::LogOut();
    onLogout();
}

void PlayFabController::LinkDeviceId(bool force)
{
    const auto answered = [this](bool succeeded)
    {
        if (succeeded)
            OnLinked();
    };
    if (PlayFabAuthController::IsLogin())
        PlayFabAuthController::LinkWithDeviceId(force, Guarded(this, answered));
}

// Tries the link and, if a forced one fails, unlinks Facebook and links again. The second try runs
// with force off, so its failure ends the chain instead of starting another unlink.
void PlayFabController::LinkFacebook(bool force)
{
    const auto unlinked = Guarded(this,
                                  [this](bool succeeded)
                                  {
                                      if (succeeded)
                                          LinkFacebook(false);
                                  });
    const auto answered = [this, force, unlinked](bool succeeded)
    {
        if (succeeded)
            OnLinked();
        else if (force)
            PlayFabAuthController::UnlinkFacebook(unlinked);
    };
    if (const auto token = FacebookController::AccessToken())
        PlayFabAuthController::LinkFacebook(token->text, force, Guarded(this, answered));
}

void PlayFabController::OnLinked()
{
    SetFacebookUserInfo();
    onLink();
}

void PlayFabController::SetFacebookUserInfo()
{
    // A device link leads here as well as a Facebook one, so neither session is taken for granted.
    if (!PlayFabAuthController::IsLogin() || !FacebookController::IsLogin())
        return;

    const auto stored = Guarded(this,
                                [this](bool succeeded)
                                {
                                    if (succeeded)
                                        onSetPlayerInfo();
                                });
    FacebookController::GetUserInfo(
        [stored](const FBUserInfo* user)
        {
            // Without user data nothing is stored and onSetPlayerInfo is not raised.
            if (user)
                PlayFabAuthController::SetAccountInfo(user->Name, user->Picture.Data.Url, stored);
        });
}

void PlayFabController::OnFacebookInitialize()
{
    if (FacebookController::IsLogin())
        OnFacebookLogin();
}

void PlayFabController::OnFacebookLogin()
{
    if (!_isEnable)
        return;
    // Login returns at once while a session is open. Without the logout, a device session would
    // simply go on and the Facebook account would not be tried.
    Logout();
    Login();
}

void PlayFabController::OnGameEventHandler(EGameAction action, const ActionData& data)
{
    // While the leaderboard is off nothing is earned or sent, and a level start is the one action
    // here that can switch it on.
    if (!_isEnable)
    {
        // The level that starts, which need not be the current one of the manager in play.
        if (action == EGameAction::LevelStart)
            CheckInitialize(data.As<LevelItem*>().value_or(nullptr));
        return;
    }
    if (action == EGameAction::ClearData)
        return OnClearData();

    // Points pile up during play and leave together below, so solving ten words costs one upload
    // at the end of the level, not ten. A finish with nothing pending sends nothing.
    if (int score = 0; TryGetLeaderboardScore(action, score))
        AddLeaderboardScore(score, false);
    if (action == EGameAction::OpenGameInDiffDay)
        LoadCurrentPlayerStats();
    else if (action == EGameAction::LevelEnd || action == EGameAction::LocationFinish)
        UploadLeaderboardTempScore();
}

void PlayFabController::OnClearData()
{
    // Emptying the two score caches makes the next GetScores and TempScores read the preferences
    // again.
    _currentStats.reset();
    _previousStats.reset();
    _tempScores.reset();
    _getScores.reset();
    // Has to come before SetIsEnable(false), because the request is sent only while IsAvailable
    // holds. The logout waits for the answer, good or bad, so that the session is still open when
    // the request goes out.
    ClearCurrentPlayerStats(Guarded(this, [this](bool) { Logout(); }));
    SetIsEnable(false);
}

int PlayFabController::GetScores()
{
    // The empty optional means not read yet, which keeps a stored total of 0 from being read again
    // on each call.
    if (!_getScores)
        _getScores = PlayerPrefsManager::GetInt(Key::playfab_get_scores, 0, Global);
    return *_getScores;
}

void PlayFabController::SetGetScores(int scores)
{
    _getScores = scores;
    PlayerPrefsManager::SetInt(Key::playfab_get_scores, scores, Global);
}

int PlayFabController::TempScores()
{
    if (!_tempScores)
        _tempScores = PlayerPrefsManager::GetInt(Key::leaderboard_temp_scores, 0, Global);
    return *_tempScores;
}

void PlayFabController::SetTempScores(int scores)
{
    _tempScores = scores;
    PlayerPrefsManager::SetInt(Key::leaderboard_temp_scores, scores, Global);
}

bool PlayFabController::TryGetLeaderboardScore(EGameAction action, int& score)
{
    return TryGetLeaderboardScore(CurrentLevel(), action, score);
}

bool PlayFabController::TryGetLeaderboardScore(const LevelItem* levelItem, EGameAction action, int& score)
{
    // Written before the checks, so a refused action leaves 0 in score and not the caller's old
    // value.
    score = 0;
    const auto points = Scores.find(action);
    const ELocationType type = LocationTypeOf(levelItem);
    if (points == Scores.end() || !IsAvailable() || !(IsOrdinary(type) || IsEvent(type)))
        return false;
    score = IsEvent(type) ? points->second * EventLocationFactor : points->second;
    return true;
}

void PlayFabController::AddLeaderboardScore(int value, bool upload)
{
    if (value <= 0 || !IsAvailable())
        return;
    // Goes to the preferences with each gain, so points that are not yet sent outlast a restart.
    SetTempScores(TempScores() + value);
    if (upload)
        UploadLeaderboardTempScore();
    // Leaderboard_AddScore has no entry in Scores, so reporting the gain cannot earn further
    // points.
    GameEventsManager::LogActionHandler(EGameAction::Leaderboard_AddScore, value);
}

void PlayFabController::UploadLeaderboardTempScore(Action callback)
{
    const int sent = TempScores();
    if (sent <= 0)
        return Invoke(callback);

    // The points change totals before the request goes out, because the answer may come at once
    // and because points earned meanwhile must start a new pending total. With 12 pending and 40
    // sent, the totals become 0 and 52. If 3 more are earned and the upload then fails, they end
    // at 15 and 40.
    SetTempScores(0);
    SetGetScores(GetScores() + sent);
    UploadLeaderboardScore(sent,
                           [sent, callback = std::move(callback)](bool succeeded)
                           {
                               if (!succeeded)
                               {
                                   // A total that was read from the backend meanwhile never held these points.
                                   SetGetScores(std::max(0, GetScores() - sent));
                                   SetTempScores(TempScores() + sent);
                               }
                               Invoke(callback);
                           });
}

void PlayFabController::UploadLeaderboardScore(int value, Callback callback)
{
    const auto answered = [value, callback = std::move(callback)](bool succeeded)
    {
        if (succeeded)
            Log::Info("PlayFabController -> UploadLeaderboardScore: value = {}", value);
        Invoke(callback, succeeded);
    };
    PlayFabLeaderboardController::UpdatePlayerStatistics(GetLeaderboardWeeklyName(), value, answered);
}

void PlayFabController::LoadCurrentPlayerStats()
{
    const auto loaded = [this](const std::optional<LeaderboardStatsData>& data)
    {
        // An incomplete answer leaves the earlier rows and the total untouched.
        if (!Owner()->ActiveInHierarchy() || !data || !data->Stats || !data->PlayerProfile)
            return;
        // Period 0 is the current one and period 1 the one before. With a single row in the answer
        // the previous result becomes empty, and so there is no reward to claim.
        const auto row = [&data](std::size_t period)
        {
            return period < data->Stats->size()
                       ? std::optional(LeaderboardItemData::FromStats(*data, (*data->Stats)[period]))
                       : std::nullopt;
        };
        _currentStats = row(0);
        _previousStats = row(1);
        // The backend's figure replaces the local one. Pending points are in neither, so they stay
        // in TempScores for the next upload.
        if (_currentStats)
            SetGetScores(_currentStats->Score);
    };
    PlayFabLeaderboardController::GetPlayerLeaderboard(GetLeaderboardWeeklyName(), Guarded(this, loaded));
}

void PlayFabController::ClearCurrentPlayerStats(Callback callback)
{
    if (IsAvailable())
        PlayFabLeaderboardController::ClearPlayerStatistic(GetLeaderboardWeeklyName(), std::move(callback));
}

bool PlayFabController::CheckFirstScoresInfo(bool setAsShown)
{
    // Pending points do not count: with 70 sent and 10 pending the answer is still false. Passing
    // false for setAsShown asks without using up the one showing.
    if (!IsAvailable() || PlayerPrefsManager::HasKey(Key::playfab_first_scores_info, Global) ||
        GetScores() < FirstScoresInfoScore)
        return false;
    if (setAsShown)
        PlayerPrefsManager::SetBool(Key::playfab_first_scores_info, true, Global);
    return true;
}

const std::map<int, std::string>* PlayFabController::LeaderboardRewards()
{
    // A table that was parsed is kept, so later changes to the remote value are not picked up.
    // After a failed parse the optional is still empty and the next call tries again.
    if (!_leaderboardRewards)
        JsonExtensions::TryDeserializeObject(RemoteConfigValues::leaderboard_rewards(), _leaderboardRewards);
    return _leaderboardRewards ? &*_leaderboardRewards : nullptr;
}

std::string PlayFabController::GetLeaderboardReward(int position, int score)
{
    const auto* rewards = score >= MinScoreForReward ? LeaderboardRewards() : nullptr;
    if (!rewards)
        return {};

    // Positions count from 0 and the keys from 1, so the first key above the position is the
    // wanted one. With keys -1, 1, 3 and 10, position 0 finds 1, position 2 finds 3 and position 3
    // finds 10. Position 10 is past the last key and falls back to the entry under -1, which
    // AnyPosition asks for directly.
    auto reward = position == AnyPosition ? rewards->end() : rewards->upper_bound(std::max(position, 0));
    if (reward == rewards->end())
        reward = rewards->find(AnyPosition);
    return reward == rewards->end() ? std::string() : reward->second;
}

bool PlayFabController::IsRewardClaimed(int version)
{
    // The flag is stored per version, so claiming one period's reward leaves the other periods
    // alone.
    return PlayerPrefsManager::GetBool(Key::leaderboard_claim_reward, std::to_string(version), false, Global);
}

void PlayFabController::SetRewardClaimed(int version, bool claimed)
{
    PlayerPrefsManager::SetBool(Key::leaderboard_claim_reward, std::to_string(version), claimed, Global);
}

bool PlayFabController::CheckRewardForLeaderboard()
{
    if (!_isEnable || !_previousStats || _previousStats->Score < 0 || _previousStats->Version < 0)
        return false;
    // Once the reset time has passed, the row held as current belongs to a finished period and the
    // previous one is out of date. The answer is false for now, and a call after the reload
    // decides from the new rows.
    if (_currentStats && _currentStats->ResetTime && *_currentStats->ResetTime <= Clock::UtcNow())
    {
        LoadCurrentPlayerStats();
        return false;
    }
    return !IsRewardClaimed(_previousStats->Version) &&
           !GetLeaderboardReward(_previousStats->Position, _previousStats->Score).empty();
}

bool PlayFabController::NeedShowRewardScreen()
{
    // The reward check runs first, so it can start a reload even while a test position is set. A
    // test position passes over the claim flag and the minimum score, but still needs a previous
    // row.
    return CheckRewardForLeaderboard() || (_previousStats && _useTestPositionAndShowRewardScreen != NoTestPosition);
}

std::string PlayFabController::GetLeaderboardWeeklyName()
{
    // Uploading, loading and clearing all take the name from here, so the test setting moves them
    // together.
    return UseTestLeaderboard() ? "Weekly_Dev" : "Weekly_Android";
}

bool PlayFabController::UseTestLeaderboard()
{
    if (!_useTestLeaderboard)
        _useTestLeaderboard = PlayerPrefsManager::GetBool(Key::playfab_dev, false, Global);
    return *_useTestLeaderboard;
}

void PlayFabController::SetUseTestLeaderboard(bool use)
{
    _useTestLeaderboard = use;
    PlayerPrefsManager::SetBool(Key::playfab_dev, use, Global);
}

void PlayFabController::SetUseTestPositionAndShowRewardScreen(int position)
{
    const std::optional<LeaderboardItemData>& previous = Instance()->_previousStats;
    if (previous || position == NoTestPosition)
        _useTestPositionAndShowRewardScreen = position;
    if (previous)
        SetRewardClaimed(previous->Version, position < 0);
}

LeaderboardItemData PlayFabController::WithTestPosition(const LeaderboardItemData& row)
{
    const int position = _useTestPositionAndShowRewardScreen;
    // The stored row is not changed. With test position 4, the caller gets a row built with
    // position 4 and score 400.
    return position == NoTestPosition ? row : row.WithResult(position, TestScore);
}

void PlayFabController::LogResult(std::string_view className, std::string_view method, const BackendAnswer& result)
{
    // The answer's content is logged only with EnableLogs on.
    if (EnableLogs)
        Log::Info("{} -> {} -> OnSuccess -> {}", className, method, result.json);
    else
        Log::Info("{} -> {} -> OnSuccess", className, method);
}

void PlayFabController::LogError(std::string_view className, std::string_view method, const BackendAnswer& error)
{
    // EnableLogs also sets the severity: a failure is an error with its details, or a mere warning
    // without them.
    if (EnableLogs)
        Log::Error("{} -> {} -> OnFailure -> {}", className, method, error.error);
    else
        Log::Warning("{} -> {} -> OnFailure", className, method);
}
} // namespace VELKO::Services
