// The screen's life, the start of its level and the level's clock.

#include "board/gameplay/GameplayUIManager.h"

#include "app/player/PlayerDataManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "app/scenes/CrossSceneController.h"
#include "app/scenes/ScenesController.h"
#include "app/tutorial/TutorialData.h"
#include "board/hints/GameFreeHintController.h"
#include "board/hints/UIHintNextLetterButton.h"
#include "board/hints/UIShuffleButton.h"
#include "foundation/state/GameStateController.h"
#include "foundation/tasks/CoroutineExecutor.h"
#include "foundation/tutorial/UITutorialFingerController.h"
#include "levels/managers/LevelsManager.h"
#include "levels/screen/GameScreenManager.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/MonetizationController.h"
#include "monetization/offers/UISpecialOffer1Screen.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "puzzle/rules/HardGameModeController.h"
#include "screens/top_bar/TopBarUIManager.h"
#include "services/analytics/AnalyticsAdditionalData.h"
#include "services/analytics/AnalyticsController.h"
#include "story/narrative/NarrativeController.h"
#include "story/narrative/NarrativeUI.h"

namespace VELKO::Board
{
using namespace App;
using namespace Levels;
using Story::NarrativeController;
using Words::SelectorLettersController;

REGISTER_COMPONENT(GameplayUIManager);

namespace
{
// Counted in frames, while the polls below are in seconds.
constexpr int HandOverFrames = 3;
constexpr float WordsTutorialPoll = 0.25f;
constexpr float SpecialNarrativePoll = 0.5f;
constexpr float ComingDownPoll = 0.25f;
constexpr float DueOfferPoll = 0.5f;
/// Polls in a row in which the level must take input, so that a popup never slips in between two dialogues.
constexpr int DueOfferCalmPolls = 2;

// Each tutorial belongs to exactly one level.
constexpr std::string_view WordsTutorialLevel = "1_1";
// Two tutorials share this level: the one for the next letter comes first and starts the shuffle
// one when it is done.
constexpr std::string_view FirstHintsLevel = "1_3";
constexpr std::string_view LetterSelectLevel = "1_9";
constexpr std::string_view WordRandomLevel = "1_16";

// Null without a levels manager as well as without a level; OnCreate leaves for the menu in both
// cases.
LevelItem* CurrentLevel()
{
    const LevelsManager* levels = ApplicationController::CurrentLevelsManager();
    return levels ? levels->CurrentLevel() : nullptr;
}

bool ShowShuffleTutorial(const LevelItem* level)
{
    // A player who has already used the button, or who has had this tutorial, does not get it. The
    // result tells Greet whether the start of the level is taken.
    if (UIShuffleButton::ClickedOnce() || UIShuffleButton::UsedForceTutorial() || !level->Equals(FirstHintsLevel))
        return false;
    NarrativeController::ShowFirstShuffle();
    UIShuffleButton::SetUsedForceTutorial(true);
    return true;
}

/// The tutorial describes the button as it is on screen: the hint, or the video that earns coins for it.
bool ShowNextLetterTutorial(const LevelItem* level, bool offersVideo)
{
    if (UIHintNextLetterButton::ClickedOnce() || UIHintNextLetterButton::UsedForceTutorial() ||
        !level->Equals(FirstHintsLevel))
        return false;
    // The shuffle tutorial is passed on as a follow-up, so the two dialogues never open together.
    // It holds the bare level pointer, which must stay valid until the dialogue ends.
    NarrativeController::ShowHintLetterNext([level] { ShowShuffleTutorial(level); }, offersVideo);
    UIHintNextLetterButton::SetUsedForceTutorial(true);
    return true;
}

void ShowLaterHintTutorials(const LevelItem* level)
{
    // The level is tested first, so that the tutorial step is not taken on some other level.
    if (level->Equals(LetterSelectLevel) && TutorialData::TakeTutorialStep(ETutorialStep::Hint_LetterSelect))
        NarrativeController::ShowHintLetterSelect();
    if (level->Equals(WordRandomLevel) && TutorialData::TakeTutorialStep(ETutorialStep::Hint_WordRandom))
        NarrativeController::ShowHintWordRandom();
}

/// No dialogue, popup or drag stands between the player and the wheel.
bool IsLevelInPlayerHands()
{
    const auto level = SelectorLettersController::Instance();
    // The narrative UI is asked only if it exists; without one there is no dialogue in the way.
    const bool inDialogue = Story::NarrativeUI::HasInstance() && Story::NarrativeUI::Instance()->IsUp();
    return !inDialogue && GameStateController::CurrentState() == EGameState::Game && level && level->IsGame() &&
           !level->IsPaused() && !level->HaveSelectedLetters();
}

/// The scene may have opened on the location.
Task WaitForGameSide(float pollSeconds)
{
    // Waits one interval even if the game side is already in view, and has no time limit: while
    // the player stays at the location, the caller stays suspended. Missing screens count as not
    // yet shown.
    for (bool isShown = false; !isShown;)
    {
        co_await WaitForSeconds(pollSeconds);
        const auto screens = GameScreenManager::Instance();
        isShown = screens && screens->LevelStart();
    }
}
} // namespace

void GameplayUIManager::BindScreen(Fields& fields)
{
    // All three are optional, so the finger and the free hint controller are tested for null
    // before use, and the list of buttons may be empty.
    fields.Optional("tutorialFingerSwipeToLocationController", _tutorialFingerSwipeToLocationController);
    fields.Optional("helpButtons", _helpButtons);
    fields.Optional("gameFreeHintController", _gameFreeHintController);
}

void GameplayUIManager::OnCreate()
{
    // Without a level the screen leaves before the base set-up and Show, as everything after this
    // point relies on one.
    if (!CurrentLevel())
        return ScenesController::LoadMenu();
    ScreenSingleton::OnCreate();
    Input::SetMultiTouchEnabled(true);
    Show();
    ShowAdsIfNeeded();
}

void GameplayUIManager::OnDestroy()
{
    ScreenSingleton::OnDestroy();
    GameEventsManager::LogActionHandler(EGameAction::GamePlayDisable);
    Input::SetMultiTouchEnabled(false);
}

void GameplayUIManager::OnAfterShow()
{
    ScreenSingleton::OnAfterShow();
    GameEventsManager::LogActionHandler(EGameAction::GamePlayEnable);
    // Lets the clock in Update run again, which stands still once a level is completed.
    _levelCompleted = false;
    for (const auto& button : _helpButtons)
        button->CheckInteractive();

    LevelItem* level = CurrentLevel();
    if (const auto topBar = Screens::TopBarUIManager::Instance())
        topBar->Show(level, true, false, true);
    PlayerDataManager* player = ApplicationController::PlayerDataManager();
    player->CheckCurrentExtraWords();
    player->UpdateExtraWordsProgress(true);
    // Called directly here to put away a finger that an earlier showing may have left.
    OnPopupHandler();
    SubscribeEvents();
    for (const auto& button : _helpButtons)
        button->ResetStatus(level);

    // The mode's controller dies with its scene, so every level needs one to count its hints. A resumed level keeps
    // the mode in which it was begun.
    const auto hardMode = Words::HardGameModeController::Instance();
    if (!player->IsLastSavedLevelEqualTo(level))
        hardMode->CheckEnable(level);
    // The exchange stands on the left so that the request is used up even when the location is not
    // shown at once; otherwise it would carry over to a later level.
    _startOnComingDown = std::exchange(CrossSceneController::StartLevelOnComingDown, false) &&
                         CrossSceneController::ShowImmediateLocation;
    // The setting is read now and passed by value, because the hand-over waits some frames during
    // which it could change.
    CoroutineExecutor::LocalExecute(HandOverLevel(level, CrossSceneController::ShowImmediateLocation), this);
    SetScreenState(Screens::EScreenState::OPEN);
}

void GameplayUIManager::OnAfterHide()
{
    // Read before the base call, which may change it.
    const bool wasShown = _showEvent;
    ScreenSingleton::OnAfterHide();
    UnsubscribeEvents();
    // An unfinished level keeps its time for the next visit. A completed one has nothing to carry
    // over, and a clock at zero has nothing to add.
    if (!_levelCompleted && _currentLevelSessionTime != 0)
        StoreLevelTime();
    if (wasShown)
        GameEventsManager::LogActionHandler(EGameAction::GameDisable);
    SetScreenState(Screens::EScreenState::CLOSE);
}

void GameplayUIManager::SubscribeEvents()
{
    if (const auto controller = SelectorLettersController::Instance())
        controller->onLevelEnd.Add(this, &GameplayUIManager::LevelEndHandler);
    GameEventsManager::onHappenedAction.Add(this, &GameplayUIManager::OnGameEventHandler);
}

void GameplayUIManager::UnsubscribeEvents()
{
    // The letters controller can be gone before this screen hides, and its subscriptions have then
    // gone with it.
    if (SelectorLettersController::HasInstance())
        SelectorLettersController::Instance()->onLevelEnd.Remove(this, &GameplayUIManager::LevelEndHandler);
    GameEventsManager::onHappenedAction.Remove(this, &GameplayUIManager::OnGameEventHandler);
}

void GameplayUIManager::OnGameEventHandler(EGameAction action, const ActionData&)
{
    if (action == EGameAction::Popup_Enable)
        OnPopupHandler();
    else if (action == EGameAction::ClearData)
        // The time belongs to the level that the clear erased, not to the next profile's.
        _currentLevelSessionTime = 0;
}

void GameplayUIManager::OnPopupHandler()
{
    if (_tutorialFingerSwipeToLocationController)
        _tutorialFingerSwipeToLocationController->HideFinger(true);
}

void GameplayUIManager::ShowAdsIfNeeded()
{
    const int firstDay = RemoteConfigValues::ads_interstitial_level_start_day_min();
    const auto& statistics = Services::AnalyticsController::AdditionalData();
    // A negative start day switches these ads off. Otherwise each session gets a single try.
    if (firstDay < 0 || statistics.SessionNumber() <= _sessionWithAds)
        return;
    // The session is noted before the day and the ad are checked, so the try is spent even if
    // nothing is shown. With a start day of 2, session 5 on day 1 shows no ad, and the next try
    // comes in session 6.
    _sessionWithAds = statistics.SessionNumber();
    constexpr auto Placement = EAdsPlacement::interstitial_level_start;
    if (statistics.CurrentGameDay() >= firstDay && Ads::AdsManager::IsReadyInterstitialAd(Placement))
        Ads::AdsManager::ShowInterstitial(Placement);
}

void GameplayUIManager::CheckFirstCoins()
{
    if (PlayerPrefsManager::GetBool(EPlayerPrefsKey::give_first_coins, false, EPrefsScope::Global))
        return;
    // The flag is set before the coins are given, so a call made in response to the change cannot
    // give them twice. Its scope is global, so another language does not bring the start coins
    // again.
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::give_first_coins, true, EPrefsScope::Global);
    const int startCoins = RemoteConfigValues::start_coins_count();
    ApplicationController::PlayerDataManager()->ChangeCoinsCount(startCoins, true, false,
                                                                 ERewardsReason::APP_INITIALIZE);
    Log::Info("GameplayUI -> CheckFirstCoins -> startCoins = {}", startCoins);
}

Task GameplayUIManager::HandOverLevel(LevelItem* level, bool showImmediateLocation)
{
    for (int frame = 0; frame < HandOverFrames; ++frame)
        co_await NextFrame();
    // A wheel that is to make its entrance later waits off its places.
    SelectorLettersController::Instance()->Initialize(level, showImmediateLocation && !_startOnComingDown);
    // The wheel must be initialised by now, because the level start animates its letters and
    // checks the game mode on it.
    WaitFadeAndDo(level, showImmediateLocation);
    if (_gameFreeHintController)
        _gameFreeHintController->Initialize();
}

void GameplayUIManager::WaitFadeAndDo(LevelItem* level, bool showImmediateLocation)
{
    // Stops a start that is still under way, so that two never run for one screen. A new one
    // begins here only when the level is shown at once; otherwise it begins when StartWaitingFade
    // is called.
    StopWaitingFade();
    if (showImmediateLocation)
        StartWaitingFade(level, true);
}

void GameplayUIManager::StartWaitingFade(LevelItem* level, bool showImmediateLocation)
{
    _levelStartRoutine = CoroutineExecutor::LocalExecute(StartLevel(level, showImmediateLocation), this);
}

// Runs the level's opening in one of three ways. Shown at once, it skips the greeting and the
// entrance of the letters. Shown at once but marked to start on coming down, it waits for the game
// side and then goes on like a normal start. A normal start greets the player and waits for the
// letters to take their places.
Task GameplayUIManager::StartLevel(LevelItem* level, bool showImmediateLocation)
{
    co_await NextFrame();
    GameEventsManager::LogActionHandler(EGameAction::LevelStart, level);
    const auto controller = SelectorLettersController::Instance();
    // The mark is used up here, so that a later start of the same screen does not wait again.
    if (showImmediateLocation && std::exchange(_startOnComingDown, false))
    {
        co_await WaitForGameSide(ComingDownPoll);
        showImmediateLocation = false;
    }
    if (!showImmediateLocation)
    {
        Greet(level);
        co_await controller->AnimateLettersTable();
    }
    controller->CheckGameModeOnGameField(level);

    // A level already under way keeps its stored time, and any other begins at zero. With 40
    // seconds stored, a resumed level goes on from 40 and a new one from 0.
    if (level->State != ELevelState::Current)
        SetCurrentLevelSessionTime(0);
    // Seconds that ran while the screen was being set up are dropped in both cases.
    _currentLevelSessionTime = 0;

    // The very first level has a start of its own: after the words tutorial it ends here, without
    // reaching the ads and the hint handlers below.
    if (!level->IsCompleted() && level->LocationType() == ELocationType::Simple && level->Equals(WordsTutorialLevel))
    {
        co_await WaitForGameSide(WordsTutorialPoll);
        if (_gameFreeHintController)
            co_await _gameFreeHintController->WordsTutorial(level);
        co_return;
    }
    // The first call, with false, only decides whether to wait; the second, with true, comes once
    // the level is in view.
    if (!level->IsCompleted() && level->IsInSpecialLocation() && level->IsTheFirstInLocation() &&
        CheckStartSpecialNarrative(level, false))
    {
        co_await WaitForGameSide(SpecialNarrativePoll);
        CheckStartSpecialNarrative(level, true);
    }
    ApplicationController::Instance()->InitializeAds();
    if (_gameFreeHintController)
        _gameFreeHintController->CheckEventHandlers(level);
}

void GameplayUIManager::Greet(LevelItem* level)
{
    const auto offersVideo = [this]
    {
        // The buttons are of mixed types, so the cast picks out the next-letter one. Without such
        // a button the answer is false and the tutorial speaks of the plain hint.
        return std::ranges::any_of(_helpButtons,
                                   [](const Ref<UIBaseGameHelpButton>& button)
                                   {
                                       const auto* next = dynamic_cast<const UIHintNextLetterButton*>(button.Get());
                                       return next && next->OffersVideo();
                                   });
    };
    // The short circuit allows one tutorial at most: the shuffle one is tried only if the
    // next-letter one did not show.
    bool isGreeted = ShowNextLetterTutorial(level, offersVideo()) || ShowShuffleTutorial(level);
    if (!isGreeted)
    {
        ShowLaterHintTutorials(level);
        isGreeted = CheckAdviceScreen(level);
    }
    // The weekly phrases are asked only if there are no clothes, so a level start brings one
    // collectable at most.
    const bool hasCollectable = CheckClothes(level, !isGreeted) || CheckWeeklyPhrases(level, false);
    // An offer still waiting from an earlier start is dropped before this start decides anew.
    _dueOfferRoutine.Stop();
    if (isGreeted || hasCollectable)
    {
        // The starter offer keeps to quiet level starts; the returning player's offer waits out the greeting.
        if (Shop::UISpecialOffer1Screen::IsDue())
            _dueOfferRoutine = CoroutineExecutor::LocalExecute(ShowDueOfferInPlay(), this);
    }
    else if (!Shop::UISpecialOffer1Screen::ShowIfDue())
        Ads::MonetizationController::Instance()->OnLevelStart();
}

Task GameplayUIManager::ShowDueOfferInPlay()
{
    for (int calm = 0; calm < DueOfferCalmPolls;)
    {
        co_await WaitForSeconds(DueOfferPoll);
        // One busy poll starts the count again. The offer can come after 1 second at the earliest;
        // if the polls run calm, busy, calm, calm, it comes after 2. It may no longer be due by
        // then, so the last step asks again.
        calm = IsLevelInPlayerHands() ? calm + 1 : 0;
    }
    Shop::UISpecialOffer1Screen::ShowIfDue();
}

void GameplayUIManager::Update()
{
    // Only time in the Game state counts towards the level, so the clock rests in the other states
    // and after completion.
    if (!_levelCompleted && GameStateController::CurrentState() == EGameState::Game)
        _currentLevelSessionTime += Time::DeltaTime();
}

int GameplayUIManager::CurrentLevelSessionTime() const
{
    const int stored = PlayerPrefsManager::GetInt(EPlayerPrefsKey::current_level_time, 0, EPrefsScope::Language);
    const int running = static_cast<int>(_currentLevelSessionTime);
    // The stored part is limited before the sum, so the addition cannot overflow: stored seconds
    // 10 below the limit plus 25 running give exactly the limit.
    return std::min(stored, std::numeric_limits<int>::max() - running) + running;
}

void GameplayUIManager::SetCurrentLevelSessionTime(int seconds)
{
    // The running seconds are cleared along with the write, as CurrentLevelSessionTime adds them
    // to the stored value and would count them twice.
    _currentLevelSessionTime = 0;
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::current_level_time, seconds, EPrefsScope::Language);
}

void GameplayUIManager::StoreLevelTime()
{
    // The part of a second goes on counting, as the time is stored with every word.
    const float fraction = _currentLevelSessionTime - std::floor(_currentLevelSessionTime);
    // With 30 seconds stored and 12.7 running, 42 are stored and 0.7 runs on. The fraction is
    // taken before this call and put back after it, because the call sets the running time to
    // zero.
    SetCurrentLevelSessionTime(CurrentLevelSessionTime());
    _currentLevelSessionTime = fraction;
}
} // namespace VELKO::Board
