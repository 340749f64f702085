#pragma once

#include "foundation/events/ActionData.h"
#include "foundation/helpers/OrderedMap.h"
#include "foundation/singletons/AutoSingleton.h"
#include "foundation/vocabulary/EGameAction.h"
#include "puzzle/state/WordMaps.h"
#include "rewards/weekly_phrases/WeeklyPhraseLetterCell.h"
#include "rewards/weekly_phrases/WeeklyPhrasesConfig.h"

namespace VELKO::Words
{
class SelectorLettersController;
}

namespace VELKO::Rewards
{
/// The phrase of the week, the letters collected for it, and the one cell of the level that holds the next.
/// It lasts until the game's data are cleared. Times are local, and a language left out is the current one.
class WeeklyPhrasesController : public AutoSingleton<WeeklyPhrasesController>
{
public:
    using Phrase = WeeklyPhrasesConfig::Phrase;
    using Cell = std::shared_ptr<Rewards::WeeklyPhraseLetterCell>;
    using Language = std::optional<ELanguage>;

    static constexpr char16_t MissingLetter = u'*';

    static DateTime WeeklyPhrasesStartTime();
    static void SetWeeklyPhrasesStartTime(DateTime time);
    static DateTime WeeklyPhrasesFinishTime();
    static void SetWeeklyPhrasesFinishTime(DateTime time);
    static bool IsTimeIsUp() { return WeeklyPhrasesFinishTime() <= Clock::Now(); }
    /// Whether this phrase's chest was taken.
    static bool WeeklyPhrasesCompletedRewarded();
    static void SetWeeklyPhrasesCompletedRewarded(bool rewarded);

    bool IsActive() { return WeeklyPhraseItem() != nullptr; }
    const Phrase& WeeklyPhraseItem();
    void SetWeeklyPhraseItem(Phrase phrase);
    /// Starts the next phrase; true when there is one.
    bool InitializeNewPhrase(Language language = {});
    bool CompletedLetter() { return GetCountNonCompletedLetters() == 0; }
    bool CanGetReward() { return CompletedLetter() && !IsTimeIsUp() && !WeeklyPhrasesCompletedRewarded(); }
    void SetCompleteReward();

    /// Empty without a phrase of that language.
    std::u16string GetNonCompletedLetters(Language language = {});
    /// -1 without one.
    int GetCountNonCompletedLetters(Language language = {});
    /// With MissingLetter for each letter that is still to be collected.
    std::vector<std::u16string> GetCurrentPhraseLines(Language language = {});
    bool AddCompleteLetter(char16_t letter, bool save, bool checkComplete);
    bool CheckComplete(bool sendEvents);
    /// Whether a letter was collected since the player last looked at the phrase.
    bool HasNewLetter() const { return _hasNewLetter; }
    void SetHasNewLetter(bool hasNewLetter) { _hasNewLetter = hasNewLetter; }

    /// The marked cell, or null.
    const Cell& WeeklyPhraseLetterCell() const { return _letterCell; }
    /// Keeps the level's marked cell or chooses one among the letters that `wordsStatus` shows closed, a word that it
    /// lacks counting as closed; true when there is one.
    bool CheckCurrentLetterCell(const Levels::LevelItem* level, ELanguage language, const Words::WordList& words,
                                const Words::WordsStatus& wordsStatus);
    /// Whether the marked cell stays in play, which it does not beside a cell item.
    bool CheckActivateLetterCell(const Levels::LevelItem* level);
    bool IsLetterCell(const std::u16string& word, int letterId) const;
    void SetWeeklyPhraseLetterCellAsOpen(bool save);

    // For developers.
    void TestClearPhrase();
    void TestNextPhrase() { InitializeNewPhrase(); }
    void TestAddLetter();
    void TestCompletePhrase() { TestCollectAllBut(0); }
    void TestCompletePhraseNearly() { TestCollectAllBut(1); }

    Event<> onCompleteLetter;
    Event<> onCompletePhrase;
    Event<> onCompleteReward;

    void OnCreate() override;

private:
    void OnGameEventHandler(EGameAction action, const ActionData& data);
    void ClearData();
    bool HasPhraseOf(Language language);
    /// The week's phrase, which the current language does not have, is already complete.
    bool IsWeekFinishedElsewhere();
    /// Makes the current language's phrase of the same order the week's one, complete, when `uid` names a phrase of
    /// another language that was completed this week.
    void TakeOverCompletedPhrase(const std::string& uid);
    void SetNextWeeklyPhrase(ELanguage language);
    Phrase GetNextPhrase(ELanguage language, std::string_view currentUid, int currentId) const;
    /// The end of a phrase drawn at `now`: 09:00 on the next Monday after today.
    static DateTime FinishTimeFrom(DateTime now);
    static void SetWeeklyPhraseTime();
    void SetCompleteWeeklyPhrase();
    void SkipCellAtLevelEnd();
    void SkipCell();
    void MarkCellCollected(bool save);
    void TestCollectAllBut(std::size_t left);

    void SetWeeklyPhraseLetterCell(Cell cell);
    void SaveWeeklyPhraseLetterCell() const;
    void SaveWeeklyPhrasesCurrentLetters() const;
    void ClearWeeklyPhrasesCurrentLetters();
    void SaveWeeklyPhrasesCompletedPhrases() const;
    void ClearWeeklyPhrasesCompletedPhrases();

    Phrase _phrase;
    Cell _letterCell;
    bool _hasNewLetter = false;
    std::vector<char16_t> _currentLetters;
    /// By uid: whether the phrase's chest was taken.
    OrderedMap<std::string, bool> _completedPhrases;
};
} // namespace VELKO::Rewards
