// The word check: from a path on the wheel to the answer that the player sees and hears.

#include "app/localization/LocalizationManager.h"
#include "app/player/PlayerDataManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "app/sound/SoundManager.h"
#include "app/tutorial/TutorialData.h"
#include "app/vibration/VibrationManager.h"
#include "board/bonuses/TemporaryBonusesController.h"
#include "board/extra_words/ExplosionExtraWordsUI.h"
#include "board/extra_words/UIExtraWordsProgressController.h"
#include "board/gameplay/GameplayUIManager.h"
#include "board/grid/UIBaseWordsGrid.h"
#include "board/hud/UICurrentWordContainer.h"
#include "board/hud/UIFlyingLettersController.h"
#include "board/hud/UIGameInfoMessageContainer.h"
#include "board/inventory/InventoryController.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "levels/model/LocationItem.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "screens/messages/UIMessagesScreen.h"
#include "screens/top_bar/TopBarAchievementButtonUI.h"
#include "screens/top_bar/TopBarUIManager.h"
#include "screens/top_bar/UILeaderboardScoreViewer.h"
#include "services/analytics/AnalyticsController.h"
#include "services/backend/PlayFabController.h"
#include "story/narrative/NarrativeController.h"

namespace VELKO::Words
{
using namespace App;
using namespace Board;
using namespace Levels;
using Screens::EMessageItem;

namespace
{
constexpr float MessageTime = 2;
constexpr float HighlightTime = 0.2f;
/// For all the letters of a word together.
constexpr float FlightTime = 2;
/// A flying letter's sound starts this long before it lands.
constexpr float LandingSoundLead = 0.1f;
constexpr int LongestStreakWithSound = 4;
constexpr int ShortestPaidStreak = 2;

void Raise(EGameAction action, const ActionData& data = {})
{
    GameEventsManager::LogActionHandler(action, data);
}

void ShowInfo(const std::string& text)
{
    UIGameInfoMessageContainer::Instance()->Show(text, MessageTime);
}

// A reward configured as zero or less sends no coin change, so callers can pass the remote value
// as it is.
void CreditCoins(int coins, bool playTop, ERewardsReason reason)
{
    if (coins > 0)
        ApplicationController::PlayerDataManager()->ChangeCoinsCount(coins, true, true, playTop, reason);
}

int LevelTime()
{
    return GameplayUIManager::Instance()->CurrentLevelSessionTime();
}

bool PaysForWords(const LevelItem& level)
{
    return !level.IsCompleted() && level.LocationType() != ELocationType::Special_Zoo &&
           level.LocationType() != ELocationType::Special_Clinic;
}

// Returns true only if the bonus has started. Without a messages screen the bonus still starts and
// the combo action is still raised.
bool StartBonus(ITemporaryBonusItem& bonus, const LevelItem* level, int streak, EMessageItem message, EGameAction combo)
{
    if (!bonus.CheckActivateBonus(level, streak))
        return false;
    if (const auto messages = Screens::UIMessagesScreen::Instance())
        messages->CheckAndShowEmotionMessage(message);
    Raise(combo, streak);
    return true;
}

// At most one bonus starts for a word: EasyMode is asked only if X2Coins did not start, and a
// bonus that is already active blocks both.
bool CheckTempBonuses(const LevelItem* level, int streak)
{
    const auto bonuses = TemporaryBonusesController::Instance();
    return !bonuses->AnyBonusActive() &&
           (StartBonus(*bonuses->X2Coins(), level, streak, EMessageItem::COMBO_X2, EGameAction::X2CoinsCombo) ||
            StartBonus(*bonuses->EasyMode(), level, streak, EMessageItem::COMBO_EASY, EGameAction::EasyModeCombo));
}

// The streak is added to word_success, so the enum values behind it must stay in order. A streak
// of 3 plays word_success + 3 if that sound exists; a streak of 5 is over the limit of 4 and plays
// plain word_success.
ESound StreakSound(int streak)
{
    const bool hasOwnSound = streak <= LongestStreakWithSound && SoundManager::HasSound(ESound::word_success + streak);
    return hasOwnSound ? ESound::word_success + streak : ESound::word_success;
}

std::optional<EGameAction> LeaderboardAction(EInventoryItem hintInventoryItem)
{
    switch (hintInventoryItem)
    {
    case EInventoryItem::NONE: return EGameAction::Word_Solve;
    case EInventoryItem::WORD_SELECT: return EGameAction::Hint_WordSelect;
    case EInventoryItem::WORD_RANDOM: return EGameAction::Hint_WordRandom;
    default: return std::nullopt;
    }
}

void ShowLeaderboardScore(const LevelItem* level, const CellList& cells, EInventoryItem hintInventoryItem)
{
    const auto action = LeaderboardAction(hintInventoryItem);
    int score = 0;
    if (cells.empty() || !action || !Screens::UILeaderboardScoreViewer::CanShow() ||
        !Services::PlayFabController::TryGetLeaderboardScore(level, *action, score) || score <= 0)
        return;
    const GameObject* first = cells.front()->Owner();
    // A word is vertical when its first and last cells differ in height. A one-letter word has the
    // same cell at both ends and is treated as horizontal.
    const bool isVertical = !Approximately(first->Position().y, cells.back()->Owner()->Position().y);
    const GameObject* target =
        Screens::TopBarUIManager::Instance()->AchievementsButton()->AchievementsTargetTransform();
    Screens::UILeaderboardScoreViewer::Instance()->Show(
        first, target, isVertical ? ELayoutAlign::Top : ELayoutAlign::Left, ELayoutAlign::Right, score);
}

void FlyLetters(const LetterObjects& letters, EFlyingLetterType type, const GameObject& target, ESound landingSound,
                Action onLanding)
{
    const auto flyingLetters = UIFlyingLettersController::Instance();
    if (!flyingLetters || letters.empty())
        return;
    // Five letters give 2 / 5 = 0.4 s, less the lead of 0.1 s, so a delay of 0.3 s. The empty
    // check above also prevents a division by zero.
    const float soundDelay = FlightTime / Count(letters) - LandingSoundLead;
    flyingLetters->PlayFly(
        letters, type, target.Position(), FlightTime, false,
        [landingSound, soundDelay] { SoundManager::PlaySound(landingSound, SoundManager::FromTable, soundDelay); },
        std::move(onLanding));
}
} // namespace

// A new line may begin while the last word's result is still on screen. The delayed hide is
// stopped and done at once; left running, it could hide the box of the new word.
void SelectorLettersController::OnLineStartSelected()
{
    if (!_wordBoxReset)
        return;
    _wordBoxReset.Stop();
    UICurrentWordContainer::Instance()->Hide();
}

void SelectorLettersController::OnNewLetterSelected(const LetterObjects& letters)
{
    Raise(EGameAction::LetterSelected);
    ShowPath(letters);
    VibrationManager::Play(EVibrationMode::Light);
}

void SelectorLettersController::OnLetterRemoved(const LetterObjects& letters)
{
    ShowPath(letters);
    VibrationManager::Play(EVibrationMode::Light);
}

// Rebuilds the word from the whole path, so adding and removing a letter share one route. An empty
// path clears the word.
void SelectorLettersController::ShowPath(const LetterObjects& letters)
{
    _currentWord.clear();
    for (const auto& letter : letters)
        _currentWord += letter->Letter();
    UICurrentWordContainer::Instance()->UpdateWithCurrentWord(_currentWord);
    UIGameInfoMessageContainer::Instance()->Hide();
}

void SelectorLettersController::OnLineEndSelected(const LetterObjects& letters)
{
    if (_currentWord.empty() && letters.empty())
        return;
    // A line finished during a pause is dropped: its word is cleared without being checked.
    if (_isPaused)
        return ShowPath({});
    CheckNewWord(_currentLevel, _currentWord, EInventoryItem::NONE, [this] { CheckToCompleteLevel(); });
}

// Hands the word to the first category that claims it: too short, blank, already found, grid word,
// extra, splash or trash, mistake. The word is taken by value because OnLineEndSelected passes
// _currentWord, which the handlers empty through ResetCurrentWordState; a reference would turn
// empty halfway. A new route has to run callback too, since the level completion check depends on
// it.
void SelectorLettersController::CheckNewWord(LevelItem* levelItem, std::u16string currentWord,
                                             EInventoryItem hintInventoryItem, Action callback)
{
    if (CheckSmallWord(currentWord, callback))
        return;
    if (InventoryController::IsHint(hintInventoryItem))
        UICurrentWordContainer::Instance()->Hide();
    else
    {
        UICurrentWordContainer::Instance()->UpdateWithCurrentWord(currentWord);
        UIGameInfoMessageContainer::Instance()->Hide();
    }
    // CheckSmallWord has already turned away empty words; this catches one made of blanks that is
    // long enough to pass it.
    if (Trim(ToUtf8(currentWord)).empty())
        return Invoke(callback);

    Raise(EGameAction::Word);
    if (CheckCompleted(currentWord, callback))
        return;
    if (_wordsSessionState->IsWordExistsAndNotCompleted(currentWord))
    {
        CompleteAndShowNewWord(levelItem, currentWord, hintInventoryItem, callback);
        // Reset only after the call above, which reports _triesCount to analytics. Two mistakes
        // before a hit are reported as 2, and counting then restarts from 0.
        _triesCount = 0;
    }
    else if (!CheckExtraWord(currentWord, callback) && !CheckSplashOrTrashWord(currentWord, callback))
    {
        // The two checks in the condition also do the full work for their kind of word, so only a
        // word that neither claims gets here.
        ShowMistakeWord(currentWord);
        Invoke(callback);
    }
}

// With a minimum of 4, a word of 3 letters gets the message with 3 filled in, while a single
// letter or an empty word is dropped without a message. A single letter is refused even if the
// minimum is 1. True means that callback has already run.
bool SelectorLettersController::CheckSmallWord(const std::u16string& word, const Action& callback)
{
    const int length = Count(word);
    if (length > 1 && length >= _minWordLength)
        return false;
    if (length > 1)
        ShowInfo(Plurals::Fill(LocalizationManager::GetLocalization(ELocalizationItem::Game_Words_Message_LettersCount),
                               "[COUNT]", length));
    else
        UIGameInfoMessageContainer::Instance()->Hide();
    ResetCurrentWordState();
    UICurrentWordContainer::Instance()->Hide();
    Invoke(callback);
    return true;
}

// A repeat is tracked as a duplicate but leaves _triesCount, _mistakesCount and the streak as they
// were.
bool SelectorLettersController::CheckCompleted(const std::u16string& word, const Action& callback)
{
    if (!IsWordCompleted(word) && !_wordsSessionState->IsExtraWordCompleted(word) &&
        !_wordsSessionState->IsSplashWordCompleted(word))
        return false;
    ShowCompletedWord(word, callback);
    TrackWordTry(word, false, true);
    return true;
}

bool SelectorLettersController::CheckExtraWord(const std::u16string& word, const Action& callback)
{
    if (!_wordsSessionState->IsExtraWord(word))
        return false;
    // An extra word counts as a try towards the next grid word, but it neither extends nor ends
    // the streak.
    ++_triesCount;
    CompleteAndShowNewExtraWord(word, callback);
    return true;
}

bool SelectorLettersController::CheckSplashOrTrashWord(const std::u16string& word, const Action& callback)
{
    // Both answers are read before either is acted on, because completing the word changes the
    // session state they come from.
    const bool isSplash = _wordsSessionState->IsSplashWord(word);
    const bool isTrash = _wordsSessionState->IsTrashWord(word);
    if (!isSplash && !isTrash)
        return false;
    if (isSplash)
        CompleteAndShowNewSplashWord(word, false, callback);
    if (isTrash)
        CompleteAndShowNewSplashWord(word, true, callback);
    ++_triesCount;
    TrackWordTry(word, true, false);
    return true;
}

void SelectorLettersController::ShowCompletedWord(const std::u16string& word, const Action& callback)
{
    VibrationManager::Play(EVibrationMode::Error);
    SoundManager::PlaySound(ESound::word_repeat);
    ResetCurrentWordState();
    UICurrentWordContainer::Instance()->Hide();
    // Only a grid word has cells to point out; a repeated extra or splash word gets just the
    // general signals.
    if (IsWordCompleted(word))
        _currentWordsGrid->ShowWordAlreadyExist(word);
    ShowInfo(LocalizationManager::GetLocalization(ELocalizationItem::Game_Words_Message_Duplicate));
    Raise(EGameAction::WordCompleted);
    Invoke(callback);
}

// The word is recorded in the session state first, so the grid, streak and analytics steps work on
// a state that includes it. Hints come through here too and earn the same word coins, but they
// can't extend the streak.
void SelectorLettersController::CompleteAndShowNewWord(LevelItem* levelItem, const std::u16string& word,
                                                       EInventoryItem hintInventoryItem, const Action& callback)
{
    _wordsSessionState->CompleteWord(word);
    onWordSolved(word, hintInventoryItem);
    // Runs when the grid reports the cells as set, which may be after this method has returned, so
    // it copies callback instead of holding the reference. levelItem is kept as a plain pointer
    // and has to outlive the fill. The completion check in callback thus waits for the grid.
    const auto onCellsSet = [levelItem, hintInventoryItem, callback](const CellList& cells)
    {
        Invoke(callback);
        ShowLeaderboardScore(levelItem, cells, hintInventoryItem);
    };
    _currentWordsGrid->SetWordInCells(word, word, hintInventoryItem, Guarded(this, onCellsSet));

    if (!levelItem->IsCompleted() && levelItem->IsInOrdinaryLocation())
        CheckTempBonusesAndMessages(levelItem, hintInventoryItem);
    HighlightWords(EWordSelectState::GOOD, HighlightTime);
    ResetCurrentWordState();
    SelectableLettersContainer()->SetAnimForCurrentLetters(word, true);
    if (PaysForWords(*levelItem))
        CreditCoins(RemoteConfigValues::coins_for_solve_word(), false, ERewardsReason::GAME_LEVEL_WORD_NORMAL);

    SyncWithWordsGridStated(true, false);
    Services::AnalyticsController::TrackWordComplete(word, LevelTime(), Count(GetNonCompletedLetters()), _triesCount);
    Raise(InventoryController::IsHint(hintInventoryItem) ? EGameAction::Word_Solve_ByHint : EGameAction::Word_Solve);
}

// Streak changes go through here so that listeners stay in step. A reset is announced even if the
// streak was already 0.
void SelectorLettersController::SetStreakWords(int streak)
{
    _streakWords = streak;
    onStreakWordsUpdate(streak);
}

// A hint, or a word found during an active bonus, ends the streak instead of feeding it.
// ExtendStreak plays its own sound when it returns true; otherwise the plain one is played here,
// so a word doesn't get both.
void SelectorLettersController::CheckTempBonusesAndMessages(LevelItem* levelItem, EInventoryItem hintInventoryItem)
{
    const bool counts =
        !InventoryController::IsHint(hintInventoryItem) && !TemporaryBonusesController::Instance()->AnyBonusActive();
    if (counts && ExtendStreak(levelItem))
        return;
    SetStreakWords(0);
    SoundManager::PlaySound(ESound::word_success);
}

bool SelectorLettersController::ExtendStreak(LevelItem* levelItem)
{
    const int streak = _streakWords + 1;
    SetStreakWords(streak);
    // A started bonus uses up the streak, and so does the last word: on false the caller sets it
    // to 0. Bonuses are tried first, so one can start even on the last word.
    if (CheckTempBonuses(levelItem, streak) || IsAllCompleted())
        return false;

    const auto messages = Screens::UIMessagesScreen::Instance();
    if (messages && messages->ShowStreakEmotionMessage(streak))
        Raise(EGameAction::WordCombo, streak);
    SoundManager::PlaySound(StreakSound(streak));
    // Equality pays once per streak. With the configured count at 5, the fourth word pays nothing,
    // the fifth pays and the sixth doesn't; the streak has to restart and reach 5 again. A
    // configured count of 1 never pays, because of the minimum.
    if (streak >= ShortestPaidStreak && streak == RemoteConfigValues::words_for_multi_completed_coins())
        CreditCoins(RemoteConfigValues::coins_for_multi_completed_words(), true,
                    ERewardsReason::GAME_LEVEL_WORDS_STREAK);
    return true;
}

void SelectorLettersController::CompleteAndShowNewExtraWord(const std::u16string& word, const Action& callback)
{
    _wordsSessionState->CompleteExtraWord(word);
    // The progress call stands first because it has to happen for each new extra word, not just
    // until the tutorial step is done. The step is finished by the narrative's callback, not when
    // the story is requested.
    if (ApplicationController::PlayerDataManager()->IncreaseExtraWordsProgress(word) &&
        !TutorialData::IsDoneTutorialStep(ETutorialStep::FirstExtraWord))
        Story::NarrativeController::ShowFirstExtraWord(
            [] { TutorialData::FinishTutorialStep(ETutorialStep::FirstExtraWord); });
    SaveProgress();
    HighlightWords(EWordSelectState::EXTRA, HighlightTime);
    ResetCurrentWordState();
    FlyExtraWord(SelectableLettersContainer()->SetAnimForCurrentLetters(word, true));
    Raise(EGameAction::Word_Extra);
    Invoke(callback);
}

void SelectorLettersController::FlyExtraWord(const LetterObjects& letters)
{
    SoundManager::PlaySound(ESound::word_extra);
    if (UIExtraWordsProgressController* progress = UIExtraWordsProgressController::Instance())
        FlyLetters(letters, EFlyingLetterType::EXTRA, *progress->Owner(), ESound::word_extra_letter,
                   Guarded(progress, [progress] { progress->OnLetterCameInto(); }));
}

void SelectorLettersController::CompleteAndShowNewSplashWord(const std::u16string& word, bool trash,
                                                             const Action& callback)
{
    _wordsSessionState->CompleteSplashWord(word);
    SaveProgress();
    HighlightWords(EWordSelectState::SPLASH, HighlightTime);
    ResetCurrentWordState();
    FlySplashWord(SelectableLettersContainer()->SetAnimForCurrentLetters(word, true), trash);
    Raise(EGameAction::Word_Splash);
    Invoke(callback);
}

void SelectorLettersController::FlySplashWord(const LetterObjects& letters, bool trash)
{
    SoundManager::PlaySound(ESound::word_splash);
    // Without this view a splash word still counts as found, but no letters fly and no coins are
    // credited.
    if (!_explosionExtraWords)
        return;
    _explosionExtraWords->SetMaxValue(Count(letters));
    _explosionExtraWords->Increment(trash);
    SoundManager::PlaySound(trash ? ESound::word_trash_wave : ESound::word_splash_wave);

    // Shared, as every letter carries its own copy of the callback.
    const auto owesCoins = std::make_shared<bool>(!trash);
    // Runs as letters land but pays at most once: std::exchange gives the first landing true and
    // leaves false for the rest. Of four letters, the first pays and the other three only call
    // Increment. A trash word starts with false and never pays.
    const auto onLanding = [this, trash, owesCoins]
    {
        _explosionExtraWords->Increment(trash);
        if (std::exchange(*owesCoins, false))
            CreditCoins(RemoteConfigValues::coins_for_splash_word(), false, ERewardsReason::GAME_LEVEL_WORD_SPLASH);
    };
    FlyLetters(letters, EFlyingLetterType::SPLASH, *_explosionExtraWords->Owner(), ESound::word_splash_letter,
               Guarded(this, onLanding));
}

void SelectorLettersController::ShowMistakeWord(const std::u16string& word)
{
    VibrationManager::Play(EVibrationMode::Error);
    SoundManager::PlaySound(ESound::word_error);
    SetStreakWords(0);
    ++_mistakesCount;
    ++_triesCount;
    HighlightWords(EWordSelectState::BAD, HighlightTime);
    ResetCurrentWordState();
    Raise(EGameAction::Word_Wrong, word);
    SelectableLettersContainer()->SetAnimForCurrentLetters(word, false);
    ShowInfo(LocalizationManager::GetLocalization(ELocalizationItem::Game_Words_Message_Error));
}

void SelectorLettersController::TrackWordTry(const std::u16string& word, bool isSplash, bool isDuplicate) const
{
    Services::AnalyticsController::TrackWordTry(word, LevelTime(), Count(GetNonCompletedLetters()), _triesCount,
                                                isSplash, isDuplicate);
}

void SelectorLettersController::HighlightWords(EWordSelectState state, float timeToHide)
{
    Color color = _blue;
    if (state == EWordSelectState::GOOD)
        color = _green;
    else if (state == EWordSelectState::BAD)
        color = _red;
    else if (state == EWordSelectState::DUPLICATE)
        color = Color::Black();

    // Stops the hide started for an earlier word, which could otherwise close the box before this
    // word has had its full time.
    _wordBoxReset.Stop();
    UICurrentWordContainer::Instance()->SetColor(color);
    _letterConnectionController->SetColor(color);
    _wordBoxReset = StartTask(HideCurrentWordAfter(timeToHide));
}

Task SelectorLettersController::HideCurrentWordAfter(float seconds)
{
    co_await WaitForSeconds(seconds);
    UICurrentWordContainer::Instance()->Hide();
}

// Leaves the word box alone, so the colour from HighlightWords stays there until the delayed hide.
// As _currentWord is emptied, a word needed afterwards must be held in a separate string.
void SelectorLettersController::ResetCurrentWordState()
{
    _currentWord.clear();
    _letterConnectionController->SetColor(_yellow);
    _letterConnectionController->ResetLine();
}

void SelectorLettersController::OnWordComplete(const std::u16string& word)
{
    if (EnableLogs)
        Log::Info("SelectorLettersController -> OnWordComplete -> word = {}", ToUtf8(word));
}

void SelectorLettersController::CheckToCompleteLevel()
{
    // Listeners run before IsAllCompleted is asked, so what they change still counts. No earlier
    // result is remembered: each call that finds everything completed fires onWordsSolved again.
    onCheckToCompleteLevel();
    Raise(EGameAction::Game_CheckToCompleteLevel);
    if (EnableLogs)
        Log::Info("SelectorLettersController -> CheckToCompleteLevel");
    if (IsAllCompleted())
        onWordsSolved();
}
} // namespace VELKO::Words
