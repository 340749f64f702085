#pragma once

#include "engine/Engine.h"
#include "foundation/vocabulary/ERewardsReason.h"

namespace VELKO::Levels
{
class LevelItem;
class LocationItem;
} // namespace VELKO::Levels

namespace VELKO::App
{

/// The player's coins, stars, extra words and interrupted level. All but the coins belong to one language.
/// An `update` flag tells listeners whether to show the new value now.
class PlayerDataManager : public Object
{
public:
    using Words = std::vector<std::u16string>;

    struct LevelReward
    {
        int coins = 0;
        int stars = 0;
    };

    /// Levels completed since the start of the run or the last reset.
    static int CompletedLevels() { return _completedLevels; }
    static void ClearData();

    void Initialize() { ReadExtraWords(); }

    int CoinsCount();
    void SetCoinsCount(int count);
    /// Refuses zero and overdrafts. Afterwards `delta` holds what was really added, which the bonus may have doubled.
    bool ChangeCoinsCount(int& delta, bool update, bool canX2, bool playTop, ERewardsReason rewardsReason);
    bool ChangeCoinsCount(int delta, bool update, bool playTop, ERewardsReason rewardsReason);
    void OnChangeCoins(bool update, bool playTop = false);
    static void AddCoinsByLocation(Levels::LocationItem* locationItem, int delta);
    static int GetCoinsByLocation(const Levels::LocationItem* locationItem);

    /// The stars of the current location.
    int ScoreCount();
    void SetScoreCount(int count);
    int GetCurrentScore();
    int GetScore(int locationIndex);
    void SetScore(int locationIndex, int scoreCount, bool save);
    void SaveScores();
    /// Refuses zero and overdrafts.
    bool ChangeScoreCount(int delta, bool update);
    /// Raises `onChangeScore` with the current stars; nothing else.
    void OnChangeScore(bool update);

    /// A completed level pays nothing.
    LevelReward ApplyRewardForLevel(Levels::LevelItem* level, bool updateCoins, bool updateScore, bool force = false);

    int ExtraWordsProgress() const { return static_cast<int>(_extraWords.size()); }
    /// For display: without repeats, and kept after a chest until the next new word.
    const Words& GetCurrentExtraWords() const { return _currentExtraWords; }
    /// False for a word that already counts towards this chest.
    bool IncreaseExtraWordsProgress(const std::u16string& word);
    bool TEST_IncreaseExtraWordsProgress(const std::u16string& word);
    void CheckCurrentExtraWords();
    void UpdateExtraWordsProgress(bool immediate);
    void ClearExtraWordsProgress(bool immediate);

    void SaveLastSavedLevel(const Levels::LevelItem* levelItem);
    bool IsLastSavedLevelEqualTo(const Levels::LevelItem* levelItem) const;
    /// Empty when no level is in progress.
    std::string LastLevelState() const;
    void SetLastLevelState(const std::string& state);

    /// With the new total and `update`.
    Event<int, bool> onChangeCoins;
    Event<int, bool> onChangeScore;
    /// With the words and whether to skip the animation.
    Event<const Words&, bool> onChangeExtraWords;

private:
    void AnnounceGain(int delta, bool doubled, bool playTop, ERewardsReason rewardsReason);
    std::map<int, int>& Scores();
    void InitializeScores();
    void ReadExtraWords();
    void AppendExtraWord(const std::u16string& word);
    void SaveExtraWords() const;

    static inline int _completedLevels = 0;

    /// Negative until it is first read.
    int _coinsCount = -1;
    std::optional<std::map<int, int>> _scoresCount;
    Words _extraWords;
    Words _currentExtraWords;
};

} // namespace VELKO::App
