/*
 * Keeps the player's balances and words in memory and writes changes to the stored preferences.
 * Coins and scores load on first use, but the extra words load only through Initialize, which has
 * to run before words are counted. The Change methods check an amount, report it, store it and
 * then tell the listeners, whereas the Set methods only store. ApplyRewardForLevel pays through
 * the Change methods and must be called before the level counts as completed. While a developer
 * switch is on, the matching Change method accepts any amount and stores nothing.
 */
#include "app/player/PlayerDataManager.h"

#include "app/cloud_save/CloudSaveManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/AppDataManager.h"
#include "app/root/ApplicationController.h"
#include "board/bonuses/TemporaryBonusesController.h"
#include "devtools/mode/DebugProperties.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "foundation/json/JsonExtensions.h"
#include "levels/managers/LevelsManager.h"
#include "levels/model/LevelItem.h"
#include "levels/model/LocationItem.h"
#include "screens/top_bar/TopBarUIManager.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO::App
{

using namespace Levels;
using DevTools::DebugProperties;
using Services::AnalyticsController;

namespace
{

/// What the developer switches pretend that the player has.
constexpr int UnlimitedCount = 9999;
// What IsLastSavedLevelEqualTo compares with when no level has been stored.
constexpr const char* NoSavedLevel = "0_0";

/// Rewards come from remote values too, which may be as large as they like: a sum stops at the ends of the range
/// instead of turning round into debt.
int Sum(int a, int b)
{
    using Limits = std::numeric_limits<int>;
    // Widening `a` first makes the addition 64-bit, so it cannot overflow before the clamp:
    // 2147483647 + 5 becomes 2147483652 and is cut back to 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

LocationItem* CurrentLocation()
{
    const LevelsManager* manager = ApplicationController::CurrentLevelsManager();
    return manager ? manager->CurrentLocation() : nullptr;
}

} // namespace

void PlayerDataManager::ClearData()
{
    _completedLevels = 0;
    PlayerPrefsManager::DeleteProgress();
}

int PlayerDataManager::CoinsCount()
{
    // The first read writes the value back, so a 0 that replaces a damaged balance also reaches
    // the preferences. This happens under the developer switch too, where `_coinsCount` still
    // holds the real balance.
    if (_coinsCount < 0)
    {
        const int stored = PlayerPrefsManager::GetInt(EPlayerPrefsKey::coins, 0, EPrefsScope::Global);
        // A balance below 0 would refuse every gain as an overdraft.
        if (stored < 0)
            Log::Error("PlayerDataManager -> CoinsCount -> stored coins = '{}' is below 0, so it reads as 0", stored);
        SetCoinsCount(std::max(stored, 0));
    }
    return DebugProperties::UnlimCoins ? UnlimitedCount : _coinsCount;
}

void PlayerDataManager::SetCoinsCount(int count)
{
    _coinsCount = count;
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::coins, count, EPrefsScope::Global);
}

bool PlayerDataManager::ChangeCoinsCount(int& delta, bool update, bool canX2, bool playTop,
                                         ERewardsReason rewardsReason)
{
    if (DebugProperties::UnlimCoins)
        return true;
    // The whole balance may be spent: with 50 coins, -50 passes and leaves 0, while -51 is
    // refused. Negating the balance and not `delta` avoids an overflow for the lowest int.
    if (delta == 0 || delta < -CoinsCount())
        return false;

    Log::Info("PlayerDataManager -> ChangeCoinsCount -> delta = '{}' reason = '{}'", delta, rewardsReason);
    if (delta < 0)
    {
        GameEventsManager::LogActionHandler(EGameAction::SpendCoins, -delta);
        AnalyticsController::TrackCoinsDecrease(delta, rewardsReason);
    }
    else
    {
        const bool doubled = canX2 && Board::TemporaryBonusesController::Instance()->X2Coins()->IsEnable();
        // This changes the caller's variable, so that it can show what was really paid: 20 becomes
        // 40.
        if (doubled)
            delta = Sum(delta, delta);
        // Announced before the balance is stored, so AddCoins handlers still read the old total
        // and ChangeCoins handlers the new one. A doubled gain is animated even if `playTop` is
        // false, but not without `update`.
        AnnounceGain(delta, doubled, update && (doubled || playTop), rewardsReason);
    }

    SetCoinsCount(Sum(CoinsCount(), delta));
    GameEventsManager::LogActionHandler(EGameAction::ChangeCoins, delta);
    OnChangeCoins(update);
    return true;
}

bool PlayerDataManager::ChangeCoinsCount(int delta, bool update, bool playTop, ERewardsReason rewardsReason)
{
    return ChangeCoinsCount(delta, update, false, playTop, rewardsReason);
}

void PlayerDataManager::AnnounceGain(int delta, bool doubled, bool playTop, ERewardsReason rewardsReason)
{
    if (doubled)
        GameEventsManager::LogActionHandler(EGameAction::AddCoinsWithX2, delta);
    // The location counts what was gained there, doubled amounts included. Spending does not come
    // through here and so does not lower it.
    if (LocationItem* location = CurrentLocation())
        AddCoinsByLocation(location, delta);
    GameEventsManager::LogActionHandler(EGameAction::AddCoins, delta);
    if (playTop)
        if (const auto topBar = Screens::TopBarUIManager::Instance())
            topBar->PlayAddCoinsCount(delta, Screens::TopBarUIManager::FlyCoinsDelay, doubled);
    AnalyticsController::TrackCoinsIncrease(delta, rewardsReason);
}

void PlayerDataManager::OnChangeCoins(bool update, bool)
{
    onChangeCoins(CoinsCount(), update);
}

void PlayerDataManager::OnChangeScore(bool update)
{
    onChangeScore(ScoreCount(), update);
}

void PlayerDataManager::AddCoinsByLocation(LocationItem* locationItem, int delta)
{
    locationItem->SetCoinsByLocation(Sum(locationItem->CoinsByLocation(), delta));
}

int PlayerDataManager::GetCoinsByLocation(const LocationItem* locationItem)
{
    return locationItem->CoinsByLocation();
}

int PlayerDataManager::ScoreCount()
{
    return DebugProperties::UnlimStars ? UnlimitedCount : GetCurrentScore();
}

void PlayerDataManager::SetScoreCount(int count)
{
    if (const LocationItem* location = CurrentLocation())
        SetScore(location->LocationIndex(), count, true);
}

int PlayerDataManager::GetCurrentScore()
{
    const LocationItem* location = CurrentLocation();
    return location ? GetScore(location->LocationIndex()) : 0;
}

int PlayerDataManager::GetScore(int locationIndex)
{
    // operator[] inserts a 0 for a location that has no entry yet, so SaveScores may later write
    // such zeros too.
    return Scores()[locationIndex];
}

void PlayerDataManager::SetScore(int locationIndex, int scoreCount, bool save)
{
    Scores()[locationIndex] = scoreCount;
    if (save)
        SaveScores();
}

void PlayerDataManager::SaveScores()
{
    // If the scores were never loaded, there is no change to save, and the stored ones stay as
    // they are.
    if (_scoresCount)
        PlayerPrefsManager::SetString(EPlayerPrefsKey::scores, JsonExtensions::SafeSerializeObject(*_scoresCount),
                                      EPrefsScope::Language);
}

bool PlayerDataManager::ChangeScoreCount(int delta, bool update)
{
    if (DebugProperties::UnlimStars)
        return true;
    if (delta == 0 || delta < -ScoreCount())
        return false;

    if (delta > 0)
        GameEventsManager::LogActionHandler(EGameAction::AddScore);
    SetScoreCount(ScoreCount() + delta);
    onChangeScore(ScoreCount(), update);
    return true;
}

std::map<int, int>& PlayerDataManager::Scores()
{
    if (!_scoresCount)
        InitializeScores();
    return *_scoresCount;
}

void PlayerDataManager::InitializeScores()
{
    // A damaged location's entry is skipped alone, so that the stars of the others stay.
    _scoresCount = JsonExtensions::SafeDeserializeObject<std::map<int, int>>(
        PlayerPrefsManager::GetString(EPlayerPrefsKey::scores, "", EPrefsScope::Language), {}, true);
    // `_scoresCount` must be set before this point: SetScoreCount below comes back through
    // Scores(), which would start the loading again if it were still empty.
    if (!ApplicationController::IsNewVersion() || !CurrentLocation())
        return;

    // Older builds kept a single total.
    if (const int total = PlayerPrefsManager::GetInt(EPlayerPrefsKey::score, 0, EPrefsScope::Language); total != 0)
    {
        // The whole old total goes to the current location. Its key is deleted only after the new
        // value is stored, so an interruption between the two leaves the old total in place.
        SetScoreCount(total);
        PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::score, EPrefsScope::Language);
    }
}

PlayerDataManager::LevelReward PlayerDataManager::ApplyRewardForLevel(LevelItem* level, bool updateCoins,
                                                                      bool updateScore, bool)
{
    constexpr int LevelsOwnGold = -1;

    LevelReward reward;
    // A level completed earlier returns zeros, though LevelRewarded is still logged for it.
    if (!level->IsCompleted())
    {
        const int remoteCoins = RemoteConfigValues::coins_for_level();
        // With a remote value of -1 and a Gold of 10 the reward starts at 10, while a remote 5
        // pays 5 whatever the level says.
        reward = {remoteCoins == LevelsOwnGold ? level->Gold : remoteCoins, level->Score};
        ++_completedLevels;
        // `reward.coins` goes in by reference, so with the doubling bonus 10 comes back as 20 and
        // the returned reward shows the amount paid.
        ChangeCoinsCount(reward.coins, updateCoins, true, true, ERewardsReason::GAME_LEVEL_COMPLETE);
        ChangeScoreCount(reward.stars, updateScore);
    }
    GameEventsManager::LogActionHandler(EGameAction::LevelRewarded, level);
    return reward;
}

bool PlayerDataManager::IncreaseExtraWordsProgress(const std::u16string& word)
{
    if (Contains(_extraWords, word))
        return false;
    // Has to run before the word is added. An empty `_extraWords` means that a new count begins,
    // and only then are the words kept for display dropped.
    CheckCurrentExtraWords();
    return TEST_IncreaseExtraWordsProgress(word);
}

// Skips the check for repeats: a word given twice raises the progress by two but is displayed
// once.
bool PlayerDataManager::TEST_IncreaseExtraWordsProgress(const std::u16string& word)
{
    AppendExtraWord(word);
    UpdateExtraWordsProgress(false);
    SaveExtraWords();
    return true;
}

void PlayerDataManager::CheckCurrentExtraWords()
{
    if (_extraWords.empty())
        _currentExtraWords.clear();
}

void PlayerDataManager::UpdateExtraWordsProgress(bool immediate)
{
    onChangeExtraWords(_extraWords, immediate);
}

void PlayerDataManager::ClearExtraWordsProgress(bool immediate)
{
    _extraWords.clear();
    SaveExtraWords();
    UpdateExtraWordsProgress(immediate);
}

void PlayerDataManager::ReadExtraWords()
{
    _extraWords.clear();
    _currentExtraWords.clear();
    const std::string stored =
        PlayerPrefsManager::GetString(EPlayerPrefsKey::extra_words_find, "", EPrefsScope::Language);
    // Both lists are rebuilt from the counted words, so words kept only for display do not survive
    // a reload.
    for (const auto& word : JsonExtensions::SafeDeserializeObject<Words>(stored))
        AppendExtraWord(word);
}

void PlayerDataManager::AppendExtraWord(const std::u16string& word)
{
    _extraWords.push_back(word);
    if (!Contains(_currentExtraWords, word))
        _currentExtraWords.push_back(word);
}

void PlayerDataManager::SaveExtraWords() const
{
    PlayerPrefsManager::SetString(EPlayerPrefsKey::extra_words_find, JsonExtensions::SafeSerializeObject(_extraWords),
                                  EPrefsScope::Language);
}

void PlayerDataManager::SaveLastSavedLevel(const LevelItem* levelItem)
{
    const LevelsManager* manager = ApplicationController::CurrentLevelsManager();
    if (!manager)
        return;
    // Key and scope must match those in IsLastSavedLevelEqualTo, which reads this value back.
    PlayerPrefsManager::SetString(manager->LastSavedLevelPrefsKey(), levelItem->LevelIndexString(),
                                  EPrefsScope::Language);

    const LevelsManager* story = ApplicationController::SimpleLevelsManager();
    // Only a level from a Simple location triggers the cloud save, and the manager handed over is
    // the story's, not the current one.
    if (story && levelItem->LevelLocation()->LocationType() == ELocationType::Simple)
        CloudSaveManager::Instance()->SaveGame(*story);
}

bool PlayerDataManager::IsLastSavedLevelEqualTo(const LevelItem* levelItem) const
{
    const LevelsManager* manager = ApplicationController::CurrentLevelsManager();
    return manager && levelItem &&
           levelItem->Equals(
               PlayerPrefsManager::GetString(manager->LastSavedLevelPrefsKey(), NoSavedLevel, EPrefsScope::Language));
}

std::string PlayerDataManager::LastLevelState() const
{
    return PlayerPrefsManager::GetString(EPlayerPrefsKey::last_saved_level_state, "", EPrefsScope::Language);
}

void PlayerDataManager::SetLastLevelState(const std::string& state)
{
    PlayerPrefsManager::SetString(EPlayerPrefsKey::last_saved_level_state, state, EPrefsScope::Language);
    // The stored time belongs to the interrupted level, so it is reset together with the state and
    // is not carried over to the next one.
    if (state.empty())
        PlayerPrefsManager::SetInt(EPlayerPrefsKey::current_level_time, 0, EPrefsScope::Language);
}

} // namespace VELKO::App
