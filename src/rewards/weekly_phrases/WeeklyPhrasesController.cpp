/*
 * Keeps the state of the weekly phrase: which phrase is current, which letters are collected,
 * which level cell can yield the next one and which phrases are complete. InitializeNewPhrase
 * picks a phrase and its finish time, CheckCurrentLetterCell marks a cell in the level, and
 * AddCompleteLetter adds the letter and reports completion. SetCompleteReward then records that
 * the reward was taken. The state is held in memory and mirrored in the preferences, so a change
 * has to be saved as well, unless the caller puts that off with a save flag.
 */
#include "rewards/weekly_phrases/WeeklyPhrasesController.h"

#include "app/localization/LocalizationManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "board/grid/UILetterCell.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/timers/StoredTime.h"
#include "levels/managers/LevelsManager.h"
#include "levels/model/LevelItemExtensions.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "screens/messages/UIMessagesScreen.h"

namespace VELKO::Rewards
{
using namespace App;
using Levels::LevelItem;
using Words::SelectorLettersController;

namespace
{
using Key = EPlayerPrefsKey;
// Reads, writes and deletions here share this scope; a key written in one scope and read in
// another would seem lost.
constexpr EPrefsScope Global = EPrefsScope::Global;

template <class T>
void Load(Key key, T& value)
{
    JsonExtensions::TryDeserializeObject(PlayerPrefsManager::GetString(key, "", Global), value);
}

template <class T>
void Store(Key key, const T& value)
{
    PlayerPrefsManager::SetString(key, JsonExtensions::SafeSerializeObject(value), Global);
}

/// Takes one occurrence of a letter out of a stock.
bool Take(std::vector<char16_t>& stock, char16_t letter)
{
    const auto found = std::ranges::find(stock, letter);
    if (found == stock.end())
        return false;
    // Erasing a single occurrence is what makes repeated letters count: two N in a phrase need two
    // N in the stock.
    stock.erase(found);
    return true;
}

/// The numbers from 0 to count - 1, sorted by a random key each.
std::vector<int> RandomOrder(int count)
{
    std::vector<float> keys(count);
    std::ranges::generate(keys, Random::Value);
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&keys](int index) { return keys[index]; });
    return order;
}
} // namespace

DateTime WeeklyPhrasesController::WeeklyPhrasesStartTime()
{
    return PlayerPrefsManager::GetDateTime(Key::weekly_phrases_start_time, {}, Global);
}

void WeeklyPhrasesController::SetWeeklyPhrasesStartTime(DateTime time)
{
    PlayerPrefsManager::SetDateTime(Key::weekly_phrases_start_time, time, Global);
}

DateTime WeeklyPhrasesController::WeeklyPhrasesFinishTime()
{
    return StoredTime::End(PlayerPrefsManager::GetDateTime(Key::weekly_phrases_finish_time, {}, Global),
                           FinishTimeFrom(Clock::Now()), "weekly_phrases_finish_time", SetWeeklyPhrasesFinishTime);
}

void WeeklyPhrasesController::SetWeeklyPhrasesFinishTime(DateTime time)
{
    PlayerPrefsManager::SetDateTime(Key::weekly_phrases_finish_time, time, Global);
}

bool WeeklyPhrasesController::WeeklyPhrasesCompletedRewarded()
{
    return PlayerPrefsManager::GetBool(Key::weekly_phrases_completed_rewarded, false, Global);
}

void WeeklyPhrasesController::SetWeeklyPhrasesCompletedRewarded(bool rewarded)
{
    PlayerPrefsManager::SetBool(Key::weekly_phrases_completed_rewarded, rewarded, Global);
}

const WeeklyPhrasesController::Phrase& WeeklyPhrasesController::WeeklyPhraseItem()
{
    // The phrase is loaded on first use by its stored UID. That UID belongs to one language, so
    // after a change of language the lookup can fail, and a completed phrase is then carried over.
    if (!_phrase && PlayerPrefsManager::HasKey(Key::weekly_phrases_current_phrase, Global))
    {
        const std::string uid = PlayerPrefsManager::GetString(Key::weekly_phrases_current_phrase, "", Global);
        _phrase = WeeklyPhrasesConfig::GetPhraseItem(LocalizationManager::CurrentLanguage(), uid, true);
        if (!_phrase)
            TakeOverCompletedPhrase(uid);
    }
    return _phrase;
}

void WeeklyPhrasesController::TakeOverCompletedPhrase(const std::string& uid)
{
    // A phrase completed in the language left stays this week's, in the words of the new one, so that its chest can
    // still be taken, and once only.
    if (IsTimeIsUp() || !_completedPhrases.contains(uid))
        return;
    const ELanguage current = LocalizationManager::CurrentLanguage();
    for (const ELanguage language : {ELanguage::Russian, ELanguage::English, ELanguage::Spanish})
        if (const Phrase left = language == current ? nullptr : WeeklyPhrasesConfig::GetPhraseItem(language, uid, true))
            if (const Phrase same = WeeklyPhrasesConfig::GetPhraseItem(current, left->Id, false))
            {
                Log::Info("WeeklyPhrasesController -> TakeOverCompletedPhrase -> {} as {}", uid, same->UID);
                // The mark says whether the reward was already taken, so copying it keeps the
                // counterpart from paying a second time.
                const bool isTaken = _completedPhrases[uid];
                _completedPhrases[same->UID] = isTaken;
                SaveWeeklyPhrasesCompletedPhrases();
                // The counterpart has other letters, so the stock is filled with its full set;
                // otherwise a completed phrase would show missing letters.
                const std::u16string letters = same->GetLetters();
                _currentLetters.assign(letters.begin(), letters.end());
                SaveWeeklyPhrasesCurrentLetters();
                SetWeeklyPhraseItem(same);
                return;
            }
}

void WeeklyPhrasesController::SetWeeklyPhraseItem(Phrase phrase)
{
    _phrase = std::move(phrase);
    if (_phrase)
        PlayerPrefsManager::SetString(Key::weekly_phrases_current_phrase, _phrase->UID, Global);
    else
        PlayerPrefsManager::DeleteKey(Key::weekly_phrases_current_phrase, Global);
}

bool WeeklyPhrasesController::IsWeekFinishedElsewhere()
{
    // True while the week still runs and the stored phrase is completed, but no phrase is active
    // in the current language.
    if (IsActive() || IsTimeIsUp())
        return false;
    const std::string uid = PlayerPrefsManager::GetString(Key::weekly_phrases_current_phrase, "", Global);
    return !uid.empty() && _completedPhrases.contains(uid);
}

bool WeeklyPhrasesController::InitializeNewPhrase(Language language)
{
    // The week's phrase stays the week's, so that another language cannot pay a second one before Monday.
    if (IsWeekFinishedElsewhere())
        return false;
    const auto* story = ApplicationController::SimpleLevelsManager();
    const LevelItem* level = story ? story->CurrentLevel() : nullptr;
    // A new phrase needs a current story level that has reached the configured minimum. Below it,
    // or without a level, the phrase is cleared, and the method returns false.
    if (level && Levels::LevelItemExtensions::CompareTo(level, RemoteConfigValues::weekly_phrases_min_level()) >= 0)
    {
        SetNextWeeklyPhrase(language.value_or(LocalizationManager::CurrentLanguage()));
        SetWeeklyPhraseTime();
    }
    else
        SetWeeklyPhraseItem(nullptr);
    SetWeeklyPhrasesCompletedRewarded(false);
    ClearWeeklyPhrasesCurrentLetters();
    return IsActive();
}

void WeeklyPhrasesController::SetCompleteReward()
{
    if (IsActive())
    {
        // In this map true means that the reward was taken, and false that the phrase is complete
        // with its reward still waiting. A UID that is absent stands for a phrase not completed.
        _completedPhrases[_phrase->UID] = true;
        SaveWeeklyPhrasesCompletedPhrases();
    }
    SetWeeklyPhrasesCompletedRewarded(true);
    onCompleteReward();
}

std::u16string WeeklyPhrasesController::GetNonCompletedLetters(Language language)
{
    std::u16string missing;
    // Works on a copy, since Take uses letters up. For "ANNA" with A and N collected, the first A
    // and N are taken from the stock and "NA" is returned.
    std::vector<char16_t> stock = _currentLetters;
    if (HasPhraseOf(language))
        for (const char16_t letter : _phrase->GetLetters())
            if (!Take(stock, letter))
                missing += letter;
    return missing;
}

int WeeklyPhrasesController::GetCountNonCompletedLetters(Language language)
{
    // Returns -1 without a phrase in this language, so that 0 can stand for a complete one.
    return HasPhraseOf(language) ? Count(GetNonCompletedLetters(language)) : -1;
}

std::vector<std::u16string> WeeklyPhrasesController::GetCurrentPhraseLines(Language language)
{
    if (!HasPhraseOf(language))
        return {};
    std::vector<std::u16string> lines = _phrase->GetLines();
    // One stock serves the lines in reading order, so the same letters are missing here as in
    // GetNonCompletedLetters. "ANNA" with A and N collected shows its first two letters and two
    // missing ones.
    std::vector<char16_t> stock = _currentLetters;
    for (auto& line : lines)
        for (char16_t& letter : line)
            if (!Rewards::WeeklyPhraseItem::IsServiceLetter(letter) && !Take(stock, letter))
                letter = MissingLetter;
    return lines;
}

bool WeeklyPhrasesController::AddCompleteLetter(char16_t letter, bool save, bool checkComplete)
{
    const bool isNeeded = Contains(GetNonCompletedLetters(), letter);
    if (isNeeded)
    {
        // The letter joins the stock before the events go out, so listeners already see it as
        // collected.
        _currentLetters.push_back(letter);
        _hasNewLetter = true;
        if (save)
            SaveWeeklyPhrasesCurrentLetters();
        onCompleteLetter();
        CheckComplete(checkComplete);
    }
    // The cell is used up even when its letter was not needed. Callers that add letters in bulk
    // pass false here and mark the cell themselves.
    if (checkComplete)
        MarkCellCollected(save);
    return isNeeded;
}

bool WeeklyPhrasesController::CheckComplete(bool sendEvents)
{
    const bool isComplete = CompletedLetter();
    if (isComplete && sendEvents)
        SetCompleteWeeklyPhrase();
    return isComplete;
}

bool WeeklyPhrasesController::CheckCurrentLetterCell(const LevelItem* level, ELanguage language,
                                                     const Words::WordList& words,
                                                     const Words::WordsStatus& wordsStatus)
{
    if (!IsActive())
        return false;
    // A cell already chosen for this level is kept, even a skipped one, so that a level does not
    // get a second cell.
    if (_letterCell && _letterCell->InLevel(level, language))
        return true;
    SetWeeklyPhraseLetterCell(nullptr);

    const std::u16string missing = GetNonCompletedLetters(language);
    const Words::WordsStatus& states = wordsStatus;
    // Words and positions are tried in random order, and the first fit wins. A position fits if
    // its letter is still missing from the phrase and not yet opened in the word. With K missing
    // and just the first letter of "KIOSK" opened, position 4 fits and position 0 does not.
    for (const int wordIndex : RandomOrder(Count(words)))
    {
        const std::u16string& word = words[wordIndex];
        const auto state = states.find(word);
        for (const int position : RandomOrder(Count(word)))
            if (Contains(missing, word[position]) &&
                (state == states.end() || state->second.at(position) != word[position]))
            {
                SetWeeklyPhraseLetterCell(std::make_shared<Rewards::WeeklyPhraseLetterCell>(level->LevelIndexString(),
                                                                                            language, word, position));
                return true;
            }
    }
    return false;
}

bool WeeklyPhrasesController::CheckActivateLetterCell(const LevelItem* level)
{
    if (!IsActive() || !_letterCell || _letterCell->Skipped || !_letterCell->InLevel(level))
        return false;
    // A cell already opened or collected stays active without a look at the board.
    if (_letterCell->Open || _letterCell->Collect)
        return true;

    const auto controller = SelectorLettersController::Instance();
    const Board::UILetterCell* marked =
        controller ? controller->GetLetterCell(_letterCell->Word, _letterCell->LetterId) : nullptr;
    if (!marked)
        return false;
    // Looks at the full length of the words that run through the marked cell. One special cell
    // among them rules the marked cell out, and the stored skip keeps it out for this level.
    for (const auto& word : marked->UsedWords())
        for (int position = 0; position < Count(word); ++position)
            if (const auto* cell = controller->GetLetterCell(word, position); cell && cell->IsSpecial())
            {
                SkipCell();
                return false;
            }
    return true;
}

bool WeeklyPhrasesController::IsLetterCell(const std::u16string& word, int letterId) const
{
    const bool isMarked = _letterCell && _letterCell->IsCell(word, letterId);
    if (isMarked)
        Log::Info("WeeklyPhrasesController -> IsLetterCell -> word = {} letter = {}", ToUtf8(word), letterId);
    return isMarked;
}

void WeeklyPhrasesController::SetWeeklyPhraseLetterCellAsOpen(bool save)
{
    if (!_letterCell)
        return;
    _letterCell->Open = true;
    if (save)
        SaveWeeklyPhraseLetterCell();
}

void WeeklyPhrasesController::TestClearPhrase()
{
    SetWeeklyPhraseItem(nullptr);
    SetWeeklyPhraseLetterCell(nullptr);
    // Completed phrases are passed over by GetNextPhrase, so they are forgotten before a new one
    // is picked.
    ClearWeeklyPhrasesCompletedPhrases();
    InitializeNewPhrase();
}

void WeeklyPhrasesController::TestAddLetter()
{
    if (const std::u16string missing = GetNonCompletedLetters(); !missing.empty())
        AddCompleteLetter(missing.front(), true, true);
}

void WeeklyPhrasesController::OnCreate()
{
    AutoSingleton::OnCreate();
    // An object that did not become the instance stops here, before it loads anything or
    // subscribes to events.
    if (!IsInstance())
        return;
    SetDontDestroy();
    Load(Key::weekly_phrases_letter_cell, _letterCell);
    Load(Key::weekly_phrases_current_letters, _currentLetters);
    Load(Key::weekly_phrases_completed_phrases, _completedPhrases);
    GameEventsManager::onHappenedGlobalAction.Add(this, &WeeklyPhrasesController::OnGameEventHandler);
}

void WeeklyPhrasesController::OnGameEventHandler(EGameAction action, const ActionData&)
{
    if (action == EGameAction::ClearData)
        ClearData();
    else if (action == EGameAction::Game_CheckToCompleteLevel)
        SkipCellAtLevelEnd();
}

void WeeklyPhrasesController::ClearData()
{
    // Fields are reset directly rather than through the setters, which would write to the
    // preferences again.
    _phrase = nullptr;
    _letterCell = nullptr;
    _currentLetters.clear();
    _completedPhrases.clear();
    Destroy(Owner());
}

bool WeeklyPhrasesController::HasPhraseOf(Language language)
{
    return IsActive() && _phrase->Language == language.value_or(LocalizationManager::CurrentLanguage());
}

void WeeklyPhrasesController::SetNextWeeklyPhrase(ELanguage language)
{
    // Searches onwards from the current phrase first and, if that yields nothing, from the start
    // of the list. With the ids 1, 2 and 3, the current one 2 and 3 completed, the second search
    // gives 1 unless that is completed too. If nothing is left, the phrase becomes null.
    const Phrase next = HasPhraseOf(language) ? GetNextPhrase(language, _phrase->UID, *_phrase->Index()) : nullptr;
    SetWeeklyPhraseItem(next ? next : GetNextPhrase(language, "", -1));
}

WeeklyPhrasesController::Phrase WeeklyPhrasesController::GetNextPhrase(ELanguage language, std::string_view currentUid,
                                                                       int currentId) const
{
    for (const Phrase& phrase : WeeklyPhrasesConfig::GetPhrases(language))
        if (phrase->Index() >= currentId && phrase->UID != currentUid && !_completedPhrases.contains(phrase->UID))
        {
            Log::Info("WeeklyPhrasesController -> GetNextPhrase -> nextPhrase.Phrase = {}", phrase->Phrase);
            return phrase;
        }
    return nullptr;
}

DateTime WeeklyPhrasesController::FinishTimeFrom(DateTime now)
{
    constexpr int DaysPerWeek = 7;
    constexpr int FinishHour = 9;
    // Adding a week before the remainder keeps the result from 0 to 6. On a Wednesday it is 2, so
    // the finish is 5 days ahead, on Monday at 9:00. On a Monday it is 0, which gives the Monday
    // after, whatever the hour.
    const int daysSinceMonday = (ToInt(now.DayOfWeek()) - ToInt(EDayOfWeek::Monday) + DaysPerWeek) % DaysPerWeek;
    return now.Date().AddDays(DaysPerWeek - daysSinceMonday).AddHours(FinishHour);
}

void WeeklyPhrasesController::SetWeeklyPhraseTime()
{
    // One reading of the clock serves both times, so they cannot fall into different weeks.
    const DateTime now = Clock::Now();
    SetWeeklyPhrasesStartTime(now);
    SetWeeklyPhrasesFinishTime(FinishTimeFrom(now));
}

void WeeklyPhrasesController::SetCompleteWeeklyPhrase()
{
    // An entry that exists may already be true for a taken reward, and writing false over it would
    // make the reward available again. The new entry is saved before listeners hear of the
    // completion.
    if (!_completedPhrases.contains(_phrase->UID))
    {
        _completedPhrases[_phrase->UID] = false;
        SaveWeeklyPhrasesCompletedPhrases();
    }
    Log::Info("WeeklyPhrasesController -> SetCompleteWeeklyPhrase");
    onCompletePhrase();
    if (const auto messages = Screens::UIMessagesScreen::Instance())
        messages->CheckAndShowEmotionMessage(Screens::EMessageItem::CLOTHES_COMPLETE);
    GameEventsManager::LogActionHandler(EGameAction::WeeklyPhrase_Complete);
}

void WeeklyPhrasesController::SkipCellAtLevelEnd()
{
    // The level would end before the player could tap a letter that opens with its last word.
    const auto controller = SelectorLettersController::Instance();
    // Applies when a single letter or a single word is left. A cell that is already open is not
    // affected.
    if (IsActive() && _letterCell && !_letterCell->Open && controller &&
        (controller->GetNonCompletedLetters().size() == 1 || controller->GetNonCompletedWordsStatus().size() == 1))
        SkipCell();
}

void WeeklyPhrasesController::SkipCell()
{
    // The cell is flagged and kept rather than removed, because CheckCurrentLetterCell would pick
    // a new one for the level if it found none. Callers make sure that there is a cell.
    _letterCell->Skipped = true;
    SaveWeeklyPhraseLetterCell();
}

void WeeklyPhrasesController::MarkCellCollected(bool save)
{
    if (_letterCell)
        _letterCell->Collect = true;
    // Saves the collected flag together with the open one, so it has to come after the flag is
    // set.
    SetWeeklyPhraseLetterCellAsOpen(save);
}

void WeeklyPhrasesController::TestCollectAllBut(std::size_t left)
{
    const std::u16string missing = GetNonCompletedLetters();
    // With 5 letters missing and 2 to be left, the first 3 are added. Adding to i rather than
    // subtracting from the size avoids an unsigned wrap when left is the larger number.
    for (std::size_t i = 0; i + left < missing.size(); ++i)
        AddCompleteLetter(missing[i], false, false);
    MarkCellCollected(true);
    // The loop added letters without saving or reporting, so both are done once here.
    SaveWeeklyPhrasesCurrentLetters();
    CheckComplete(true);
}

void WeeklyPhrasesController::SetWeeklyPhraseLetterCell(Cell cell)
{
    _letterCell = std::move(cell);
    SaveWeeklyPhraseLetterCell();
}

void WeeklyPhrasesController::SaveWeeklyPhraseLetterCell() const
{
    // Without a cell the key is deleted, so that OnCreate does not bring an old cell back.
    if (_letterCell)
        Store(Key::weekly_phrases_letter_cell, _letterCell);
    else
        PlayerPrefsManager::DeleteKey(Key::weekly_phrases_letter_cell, Global);
}

void WeeklyPhrasesController::SaveWeeklyPhrasesCurrentLetters() const
{
    Store(Key::weekly_phrases_current_letters, _currentLetters);
}

void WeeklyPhrasesController::ClearWeeklyPhrasesCurrentLetters()
{
    _currentLetters.clear();
    PlayerPrefsManager::DeleteKey(Key::weekly_phrases_current_letters, Global);
}

void WeeklyPhrasesController::SaveWeeklyPhrasesCompletedPhrases() const
{
    Store(Key::weekly_phrases_completed_phrases, _completedPhrases);
}

void WeeklyPhrasesController::ClearWeeklyPhrasesCompletedPhrases()
{
    _completedPhrases.clear();
    PlayerPrefsManager::DeleteKey(Key::weekly_phrases_completed_phrases, Global);
}
} // namespace VELKO::Rewards
