// The level's life: set-up, saving and restoring, the shuffle and the end.

#include "puzzle/controller/SelectorLettersController.h"

#include "app/localization/LocalizationManager.h"
#include "app/player/PlayerDataManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/root/ApplicationController.h"
#include "app/sound/SoundManager.h"
#include "app/tutorial/TutorialData.h"
#include "app/vibration/VibrationManager.h"
#include "board/extra_words/ExplosionExtraWordsUI.h"
#include "board/gameplay/GameplayUIManager.h"
#include "board/grid/UIBaseWordsGrid.h"
#include "board/hints/UIHintButton.h"
#include "board/hints/UIShuffleButton.h"
#include "board/hud/UICurrentWordContainer.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "foundation/state/GameStateController.h"
#include "levels/managers/LevelsManager.h"
#include "modes/lives/SpecialModeLivesController.h"
#include "modes/rules/SpecialFoodGameModeController.h"
#include "modes/rules/SpecialItemsGameModeController.h"
#include "modes/rules/SpecialScoreGameModeController.h"
#include "modes/rules/SpecialTimerGameModeController.h"
#include "monetization/ads/AdsManager.h"
#include "puzzle/rules/ClassicGameModeController.h"
#include "rewards/weekly_phrases/WeeklyPhrasesController.h"
#include "services/analytics/AnalyticsAdditionalData.h"
#include "services/analytics/AnalyticsController.h"
#include "story/clothes/ClothesGameBoxController.h"
#include "story/narrative/NarrativeController.h"

#include <set>

namespace VELKO::Words
{
using namespace App;
using namespace Levels;
using Services::AnalyticsController;

REGISTER_COMPONENT(SelectorLettersController);

namespace
{
// Counts and reports an entry only when the mode derived from the level's location differs from
// the stored one, so several levels in a row of the same mode make one entry. The old mode is read
// first because the report needs both.
void TrackGameMode(const LevelItem& level)
{
    auto& data = AnalyticsController::AdditionalData();
    const EGameMode previous = data.GameMode();
    const EGameMode mode = Services::AnalyticsAdditionalData::LocationToMode(level.LocationIndex);
    if (mode == previous)
        return;
    data.SetGameMode(mode);
    data.IncrementGameModeEnterNumber(mode);
    AnalyticsController::TrackChangeGameMode(mode, previous);
}

/// Null for a style that is played under the classic rule.
IGameModeController* SpecialRuleFor(ELevelType style)
{
    switch (style)
    {
    case ELevelType::SpecialItems: return Modes::SpecialItemsGameModeController::Instance().Get();
    case ELevelType::SpecialScore: return Modes::SpecialScoreGameModeController::Instance().Get();
    case ELevelType::SpecialFood: return Modes::SpecialFoodGameModeController::Instance().Get();
    case ELevelType::SpecialTimer: return Modes::SpecialTimerGameModeController::Instance().Get();
    default: return nullptr;
    }
}
} // namespace

void SelectorLettersController::Bind(Fields& fields)
{
    fields.Required("letterConnectionController", _letterConnectionController);
    fields.Required("rootWordsGrid", _rootWordsGrid);
    fields.Optional("explosionExtraWords", _explosionExtraWords);
    fields.Optional("shuffleDelay", _shuffleDelay);
    fields.Optional("shuffleButton", _shuffleButton);
    fields.Optional("hintButtons", _hintButtons);
    fields.Optional("yellow", _yellow);
    fields.Optional("blue", _blue);
    fields.Optional("green", _green);
    fields.Optional("red", _red);
    // Fills the table that InitializeGrid searches, one path for each level style. Two records of
    // the same type share an entry, so the later path replaces the earlier.
    fields.ForEach("Grid",
                   [this](Fields& record)
                   {
                       ELevelType style = ELevelType::None;
                       record.Required("type", style);
                       record.Required("path", _gridsDictionary[style]);
                   });
}

void SelectorLettersController::OnCreate()
{
    SceneSingleton::OnCreate();
    // An object that is not the singleton's instance stops here, so it never hooks the buttons or
    // the global events.
    if (!IsInstance())
        return;
    if (_shuffleButton)
        _shuffleButton->SetClickAction([this] { OnShuffleLettersClick(); });
    for (const auto& button : _hintButtons)
        button->SetClickAction(std::bind_front(&SelectorLettersController::OnUseHintClick, this));
    GameEventsManager::onHappenedAction.Add(this, &SelectorLettersController::OnGameEventActionHandler);
    Ads::AdsManager::onBannerShow.Add(this, &SelectorLettersController::OnChangeBannerShow);
}

// Leaving costs a life only while the level is still running, its rule has been chosen and it lies
// in a special location. LevelEnd clears _isGame, so a level that was won or lost takes no life
// here.
void SelectorLettersController::OnDisable()
{
    onLeftGame(_isGame);
    if (_isGame && _hasBegun && _currentLevel && _currentLevel->IsInSpecialLocation())
        Modes::SpecialModeLivesController::DecLife();
}

void SelectorLettersController::OnGameEventActionHandler(EGameAction action, const ActionData&)
{
    if (action == EGameAction::Shuffle_Start)
        SetIsPaused(true);
    else if (action == EGameAction::Shuffle_Finish)
        ResumeAfterAnimation();
    else if (action == EGameAction::ClearData)
        // The level went with the erased progress; leaving it costs the next profile no life.
        _isGame = false;
}

void SelectorLettersController::OnChangeBannerShow(bool)
{
    // GetTableStyle gives None when there is no grid, so passing this test also proves that
    // _currentWordsGrid is set.
    if (GetTableStyle() == ELevelType::Plain || GetTableStyle() == ELevelType::SpecialScore)
        _currentWordsGrid->UpdateView();
}

// Only the first call starts the game. Showing the screen again after the level has ended must not
// set _isGame back to true.
void SelectorLettersController::ShowGameScreen()
{
    if (!std::exchange(_firstShowGameScreen, true))
        _isGame = true;
}

void SelectorLettersController::SetIsPaused(bool isPaused)
{
    _isPaused = isPaused;
    _letterConnectionController->SetIsPaused(isPaused);
}

// Unpauses after an animation unless the level is over. _isGame is also false before the game
// screen first appears, so _firstShowGameScreen is needed to tell "not started" from "ended".
void SelectorLettersController::ResumeAfterAnimation()
{
    // A hint or a timer may have ended the level meanwhile.
    const bool hasEnded = _firstShowGameScreen && !_isGame;
    SetIsPaused(hasEnded);
}

// Sets a level up from its words to its first save. The word list and the session state must exist
// before InitializeCells, which restores into the one and places collectable letters with the
// other. Play itself starts later: ShowGameScreen sets _isGame, and CheckGameModeOnGameField picks
// the rule.
void SelectorLettersController::Initialize(LevelItem* levelItem, bool showImmediateLocation)
{
    _currentLevel = levelItem;
    ConnectLine();
    SetIsPaused(false);
    SetStreakWords(0);
    _mistakesCount = 0;
    ResetCurrentWordState();
    _sortedWords = levelItem->GameWords();
    // Each level gets a new session state, so the handler has to be added again to the new object.
    _wordsSessionState = std::make_unique<Words::WordsSessionStateController>(levelItem);
    _wordsSessionState->onWordComplete.Add(this, &SelectorLettersController::OnWordComplete);

    TrackGameMode(*levelItem);
    InitializeWheel(showImmediateLocation);
    InitializeCells(levelItem);
    Board::UICurrentWordContainer::Instance()->Initialize(Count(levelItem->Letters));
    CalculateMinWordLength(levelItem);
    // Must follow InitializeCells: LoadProgress reads the player's stored state there, and this
    // call overwrites it. Saving earlier would replace the progress with an untouched level.
    SaveCurrentLevel(levelItem);
    onInitialized();
}

void SelectorLettersController::ConnectLine()
{
    LetterConnectionController& line = *_letterConnectionController;
    // The line controller outlives a level, so the old handlers are removed first; otherwise a
    // second Initialize would make each of them run twice.
    line.ClearEvents();
    line.onLineStartSelected.Add(this, &SelectorLettersController::OnLineStartSelected);
    line.onLineEndSelected.Add(this, &SelectorLettersController::OnLineEndSelected);
    line.onNewLetterSelected.Add(this, &SelectorLettersController::OnNewLetterSelected);
    line.onLetterRemoved.Add(this, &SelectorLettersController::OnLetterRemoved);
}

// The cells are hooked only after the container has been given this level's letters. Entering a
// cell goes straight to the line controller, while the first press comes to this class.
void SelectorLettersController::InitializeWheel(bool showImmediateLocation)
{
    SelectableLettersContainer()->Initialize(_currentLevel->Letters, showImmediateLocation);
    for (const auto& cell : LettersList())
    {
        cell->onPointerEnterEvent.Add(_letterConnectionController.Get(),
                                      &LetterConnectionController::OnLetterPointerEnter);
        cell->onFirstLetterPointerDown.Add(this, &SelectorLettersController::OnLineStartSelected);
    }
}

void SelectorLettersController::InitializeCells(LevelItem* levelItem)
{
    // Only ordinary locations resume a level; SaveCurrentLevel likewise stores a word state only
    // for them.
    if (levelItem->IsInOrdinaryLocation())
        LoadProgress(levelItem);
    _currentWordsGrid = InitializeGrid(levelItem, levelItem->TableStyle);
    _currentWordsGrid->Owner()->SetActive(true);
    // Placed before the grid shows the states, which marks the phrase's cell.
    if (levelItem->IsInOrdinaryLocation() && !levelItem->IsCompleted())
        PlaceCollectableLetters(levelItem);
    _currentWordsGrid->SetCellsWithState(levelItem, _wordsSessionState->CurrentWordsStates());
    // Does not save, because Initialize does so shortly afterwards, but does check whether the
    // restored level is already complete.
    SyncWithWordsGridStated(false, true);
}

void SelectorLettersController::PlaceCollectableLetters(LevelItem* levelItem)
{
    const ELanguage language = LocalizationManager::CurrentLanguage();
    const WordsStatus restored = RestoredWordsStatus();
    Story::ClothesGameBoxController::Instance()->CheckCurrentLetterCell(levelItem, language, _sortedWords, restored);

    const auto phrases = Rewards::WeeklyPhrasesController::Instance();
    // An inactive or expired phrase is replaced first. Activity is tested again below because the
    // attempt may leave no active phrase.
    if (!phrases->IsActive() || phrases->IsTimeIsUp())
        phrases->InitializeNewPhrase();
    if (phrases->IsActive())
        phrases->CheckCurrentLetterCell(levelItem, language, _sortedWords, restored);
}

// Works out which letters will be open once the grid shows the states, including those opened
// through a crossing word. The first pass collects the cells open in at least one word, the second
// writes their letters into every word that uses them. If CAT and ARC cross at A and only CAT has
// it open, ARC gets its A too. The session state is left alone, since this changes a copy.
WordsStatus SelectorLettersController::RestoredWordsStatus() const
{
    WordsStatus status = _wordsSessionState->CurrentWordsStates();
    std::set<const Board::UILetterCell*> shown;
    for (const auto& [word, state] : status)
        for (int i = 0; i < Count(state); ++i)
            if (const Board::UILetterCell* cell = GetLetterCell(word, i);
                cell && state[i] != WordState::WordsStatesHider)
                shown.insert(cell);
    for (auto& [word, state] : status)
        for (int i = 0; i < Count(state) && i < Count(word); ++i)
            if (const Board::UILetterCell* cell = GetLetterCell(word, i); cell && shown.contains(cell))
                state[i] = word[i];
    return status;
}

// Builds the grid for a style and falls back to Plain when the style has no path, cannot be
// instantiated or refuses the level. A refused grid is only deactivated. A Plain grid is accepted
// whatever its Initialize returns, and Plain has no further fallback, so the recursion goes one
// level deep at most.
Board::UIBaseWordsGrid* SelectorLettersController::InitializeGrid(LevelItem* levelItem, ELevelType style)
{
    if (const auto path = _gridsDictionary.find(style); path != _gridsDictionary.end())
    {
        if (auto* grid = Instantiate<Board::UIBaseWordsGrid>(path->second, _rootWordsGrid))
        {
            if (grid->Initialize(levelItem) || style == ELevelType::Plain)
                return grid;
            grid->Owner()->SetActive(false);
        }
    }
    return style != ELevelType::Plain ? InitializeGrid(levelItem, ELevelType::Plain) : nullptr;
}

void SelectorLettersController::CalculateMinWordLength(const LevelItem* levelItem)
{
    // Starting from the extremes lets the first word set both bounds: lengths 3, 5 and 4 give 3
    // and 5. A level without words keeps a minimum above its maximum, so no length lies between
    // them.
    _minWordLength = std::numeric_limits<int>::max();
    _maxWordLength = 0;
    for (const std::u16string& word : levelItem->GameWords())
    {
        _minWordLength = std::min(_minWordLength, Count(word));
        _maxWordLength = std::max(_maxWordLength, Count(word));
    }
}

Task SelectorLettersController::AnimateLettersTable()
{
    SetIsPaused(true);
    co_await SelectableLettersContainer()->AnimateTableCoroutine();
    // Not a plain unpause: the level may have ended while the table was moving, and then input
    // must stay blocked.
    ResumeAfterAnimation();
}

// The special rule is given the style of the grid actually built, which is Plain after a fallback,
// and may decline. The classic rule is the last resort, so its answer is ignored. Completion is
// checked only after _gameModeController is set.
void SelectorLettersController::CheckGameModeOnGameField(LevelItem* levelItem)
{
    IGameModeController* rule = SpecialRuleFor(levelItem->TableStyle);
    if (!rule || !rule->CheckEnableMode(levelItem, GetTableStyle()))
    {
        rule = ClassicGameModeController::Instance().Get();
        rule->CheckEnableMode(levelItem, GetTableStyle());
    }
    _gameModeController = rule;
    _hasBegun = true;
    CheckToCompleteLevel();
}

void SelectorLettersController::LoadProgress(LevelItem* levelItem)
{
    // A completed level is played afresh, except the last one of a location that is still to be finished.
    const bool isReplay =
        levelItem->IsCompleted() &&
        (!levelItem->IsTheLastInLocation() || levelItem->LevelLocation()->LocationState() == ELevelState::Completed);
    const PlayerDataManager* player = ApplicationController::PlayerDataManager();
    // The stored state belongs to the last saved level, so it is used only when that is this very
    // level and it is not being replayed.
    const bool isResumed = !isReplay && player->IsLastSavedLevelEqualTo(levelItem);
    _wordsSessionState->DeserializeState(isResumed ? player->LastLevelState() : "");
}

void SelectorLettersController::SaveCurrentLevel(LevelItem* levelItem)
{
    // A replay leaves the interrupted level's id and state alone.
    if (levelItem->IsCompleted())
        return;
    PlayerDataManager* player = ApplicationController::PlayerDataManager();
    player->SaveLastSavedLevel(levelItem);
    // Special locations record which level was last played, but not the state of its words.
    if (!levelItem->IsInOrdinaryLocation())
        return;
    player->SetLastLevelState(_wordsSessionState->SerializeState());
    // The time spent goes with the state it was spent on, so that a kill keeps both.
    if (const auto gameplay = Board::GameplayUIManager::Instance())
        gameplay->StoreLevelTime();
}

void SelectorLettersController::SaveProgress()
{
    if (_currentLevel)
        SaveProgress(_currentLevel);
}

void SelectorLettersController::SaveProgress(LevelItem* levelItem)
{
    // This comes before the return below, so levels in special locations also move from Opened to
    // Current.
    if (levelItem->State == ELevelState::Opened)
        levelItem->SetState(ELevelState::Current, true);
    if (levelItem->IsCompleted() || !levelItem->IsInOrdinaryLocation())
        return;

    SaveCurrentLevel(levelItem);
    constexpr auto FreeGameLevel = EPlayerPrefsKey::current_level_free_game;
    // The key exists only while the latest ordinary save was a free-game level; saving a level of
    // another type deletes it.
    if (levelItem->LocationType() == ELocationType::FreeGame)
        PlayerPrefsManager::SetString(FreeGameLevel, levelItem->LevelIndexString(), EPrefsScope::Global);
    else
        PlayerPrefsManager::DeleteKey(FreeGameLevel, EPrefsScope::Global);
}

// The order matters: the session state takes over the grid first, so that the save writes what the
// player sees, and the completion check comes last, when the progress is already stored.
void SelectorLettersController::SyncWithWordsGridStated(bool saveProgress, bool checkCompleted)
{
    if (!_currentWordsGrid)
        return;
    _wordsSessionState->SyncWithWordsGridStated(*_currentWordsGrid);
    if (saveProgress)
        SaveProgress();
    if (checkCompleted)
        CheckToCompleteLevel();
}

void SelectorLettersController::OnShuffleLettersClick()
{
    if (_isPaused || _shuffle)
        return;
    if (EnableLogs)
        Log::Info("SelectorLettersController -> OnShuffleLettersClick");
    if (GameStateController::Instance()->IsLetterSelect)
        GameEventsManager::LogActionHandler(EGameAction::Hint_LetterSelect_Disable);
    // Pauses before the first-shuffle story as well, so further clicks are turned away at the top
    // of this method until the shuffle is over.
    SetIsPaused(true);

    if (Board::UIShuffleButton::UsedForceTutorial() || TutorialData::IsDoneTutorialStep(ETutorialStep::FirstShuffle))
        return StartShuffle();
    SoundManager::PlaySound(ESound::button_click);
    // The step is marked as done before the story is shown, so the next click goes straight to
    // StartShuffle.
    TutorialData::FinishTutorialStep(ETutorialStep::FirstShuffle);
    Story::NarrativeController::ShowFirstShuffle(Guarded(this, [this] { StartShuffle(); }));
}

void SelectorLettersController::StartShuffle()
{
    _shuffle = StartTask(ShufflePos());
    Board::UIShuffleButton::SetClickedOnce(true);
}

// Runs as a task held in _shuffle, which OnShuffleLettersClick tests to refuse a second shuffle.
// Input stays paused through the delay and the movement of the letters.
Task SelectorLettersController::ShufflePos()
{
    if (EnableLogs)
        Log::Info("SelectorLettersController -> ShufflePos");
    AnalyticsController::TrackUsedShuffle();
    GameEventsManager::LogActionHandler(EGameAction::Shuffle_Start);
    if (_shuffleButton)
        _shuffleButton->OnPress();
    SoundManager::PlaySound(ESound::button_shuffle_click);
    VibrationManager::Play(EVibrationMode::Light);
    AnalyticsController::TrackButtonClick(EScreenId::Gameplay, EButtonId::Shuffle);

    co_await WaitForSeconds(_shuffleDelay);
    co_await SelectableLettersContainer()->ShufflePos();
    GameEventsManager::LogActionHandler(EGameAction::Shuffle_Finish);
    // Works out the pause from the current flags, so calling it again after the Shuffle_Finish
    // handler gives the same result, and an ended level stays paused.
    ResumeAfterAnimation();
}

void SelectorLettersController::LevelEnd(bool win)
{
    // Clearing the flag first makes the end happen once, even if a win and a loss are both
    // reported. It also makes ResumeAfterAnimation keep the pause and OnDisable spare the life.
    if (!std::exchange(_isGame, false))
        return;
    Log::Info("SelectorLettersController -> LevelEnd: win = {}", win ? "True" : "False");
    // Saved before onLevelEnd, so its listeners run when the progress is already stored.
    SaveProgress();
    SetIsPaused(true);
    DeactivateSpecialCells();
    onLevelEnd(_currentLevel, win);
}

void SelectorLettersController::DeactivateSpecialCells()
{
    if (_currentWordsGrid)
        _currentWordsGrid->DeactivateSpecialCells();
}

bool SelectorLettersController::HaveSelectedLetters() const
{
    return _letterConnectionController && _letterConnectionController->HaveSelectedLetters();
}

ELevelType SelectorLettersController::GetTableStyle() const
{
    return _currentWordsGrid ? _currentWordsGrid->GetTableStyle() : ELevelType::None;
}

std::u16string SelectorLettersController::GetRandomWord() const
{
    return _wordsSessionState ? _wordsSessionState->GetRandomWord() : u"";
}

SelectableLettersUIContainer* SelectorLettersController::SelectableLettersContainer() const
{
    return SelectableLettersUIContainer::Instance();
}

const SelectableLettersUIContainer::Cells& SelectorLettersController::LettersList() const
{
    return SelectableLettersUIContainer::Instance()->LettersList();
}

GameObject* SelectorLettersController::GetLettersRootTransform() const
{
    return SelectableLettersUIContainer::Instance()->RootTransform();
}

bool SelectorLettersController::IsWordCompleted(const std::u16string& word) const
{
    return _wordsSessionState && _wordsSessionState->IsWordCompleted(word);
}

bool SelectorLettersController::IsWordMainAndNotCompleted(const std::u16string& word) const
{
    // Initialize creates the session state before the grid, so a grid implies a session state and
    // one test covers both.
    return _currentWordsGrid && _wordsSessionState->IsWordExistsAndNotCompleted(word);
}

// Either sign is enough: every word solved in the session state, or every cell filled on the grid.
bool SelectorLettersController::IsAllCompleted() const
{
    return _currentWordsGrid && (_wordsSessionState->AllWordsCompleted() || _currentWordsGrid->IsAllCellsFilled());
}

WordsStatus SelectorLettersController::GetCurrentWordsStatus() const
{
    return _currentWordsGrid ? _wordsSessionState->CurrentWordsStates() : WordsStatus();
}

// A state holds the real letter at each open position and a marker elsewhere, so a word is solved
// exactly when its state equals the word itself.
WordsStatus SelectorLettersController::GetNonCompletedWordsStatus() const
{
    WordsStatus unsolved;
    for (const auto& [word, state] : GetCurrentWordsStatus())
        if (state != word)
            unsolved[word] = state;
    return unsolved;
}

// Collects each missing letter once: CAT with only its A open gives C and T. A letter open in one
// word still counts if another word lacks it. Each state must be at least as long as its word,
// because it is read by the word's indices.
std::u16string SelectorLettersController::GetNonCompletedLetters() const
{
    std::u16string letters;
    for (const auto& [word, state] : GetNonCompletedWordsStatus())
        for (int i = 0; i < Count(word); ++i)
            if (state[i] != word[i] && !Contains(letters, word[i]))
                letters += word[i];
    return letters;
}

// Gives null while there is no grid, so callers have to test the result, as RestoredWordsStatus
// does.
Board::UILetterCell* SelectorLettersController::GetLetterCell(const std::u16string& word, int letterId) const
{
    return _currentWordsGrid ? _currentWordsGrid->GetLetterCell(word, letterId) : nullptr;
}
} // namespace VELKO::Words
