#pragma once

#include "app/tutorial/ETutorialStep.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/screens/ScreenSingleton.h"
#include "levels/model/LevelItem.h"

namespace VELKO
{
class UITutorialFingerController;
}

namespace VELKO::Board
{
class GameFreeHintController;
class UIBaseGameHelpButton;

/// The screen that frames one level: it starts the level, greets the player, keeps the clock and pays for a win.
/// Its source is in three files: the start, the advice that may greet the player, and the end.
///
/// Fields: tutorialFingerSwipeToLocationController, helpButtons, gameFreeHintController.
class GameplayUIManager : public Screens::ScreenSingleton<GameplayUIManager>
{
public:
    static constexpr float FinishScreenDelay = 0.5f;

    /// Gives the start coins, once per install.
    static void CheckFirstCoins();
    /// After a location's last level: true when it leads to the location, in place of the level-end screen.
    static bool CheckSwipeToLocationAfterLevel(Levels::LevelItem* level);

    /// Runs the level's start: the greeting, the wheel's entrance, the rule and the idle hints.
    void StartWaitingFade(Levels::LevelItem* level, bool showImmediateLocation);
    void StopWaitingFade() { _levelStartRoutine.Stop(); }
    void WaitFadeAndDo(Levels::LevelItem* level, bool showImmediateLocation);

    /// Whole seconds spent in the current level, over all visits.
    int CurrentLevelSessionTime() const;
    void SetCurrentLevelSessionTime(int seconds);
    /// Adds the whole seconds of this visit to the stored time.
    void StoreLevelTime();

    void OnPopupHandler();

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

protected:
    void BindScreen(Fields& fields) override;
    void OnAfterShow() override;
    void OnAfterHide() override;

private:
    void SubscribeEvents();
    void UnsubscribeEvents();
    void OnGameEventHandler(EGameAction action, const ActionData& data);
    static void ShowAdsIfNeeded();

    Task HandOverLevel(Levels::LevelItem* level, bool showImmediateLocation);
    Task StartLevel(Levels::LevelItem* level, bool showImmediateLocation);
    void Greet(Levels::LevelItem* level);
    /// A returning player's offer that a greeting or a present kept from its level start opens once the level is
    /// back in the player's hands.
    Task ShowDueOfferInPlay();

    // Each of these tells whether it showed or placed something.
    bool CheckAdviceScreen(Levels::LevelItem* level);
    bool ShowNarrativeAfterFade(Levels::LevelItem* level);
    static bool ShowLevelNarrativeOnce(const Levels::LevelItem* level, bool startLevel, Action callback);
    bool CheckStartLevelNarrative(Levels::LevelItem* level);
    bool CheckFirstUpgradeNarrative(Levels::LevelItem* level);
    /// Without `showNarrative` it only tells whether one is due.
    static bool CheckStartSpecialNarrative(Levels::LevelItem* level, bool showNarrative);
    static bool CheckSpecialOffers(Levels::LevelItem* level);
    static bool CheckNewSpecialLevelNarrative(Levels::LevelItem* level);
    static bool CheckNotificationsNarrative(Levels::LevelItem* level);
    static bool CheckPlayFabNarratives(Levels::LevelItem* level);
    static bool CheckUserNotUserStars(Levels::LevelItem* level);
    static bool CheckUserDoesntWantToUpgrades(Levels::LevelItem* level);
    static bool CheckClothes(Levels::LevelItem* level, bool canShowNarrative);
    static bool CheckWeeklyPhrases(Levels::LevelItem* level, bool canShowNarrative);

    /// Auto-upgrades are on offer, and the player has left half of the location's stars unspent.
    static bool HasStarsForAutoUpgrade(const Levels::LocationItem* location);
    void FirstAwardNarrativeFinger(Levels::LevelItem* level);
    void OnTutorStepGoLocationComplete(App::ETutorialStep step);

    void LevelEndHandler(Levels::LevelItem* level, bool win);
    void GenerateFinishScreen(Levels::LevelItem* level, int coins, int score);
    void GenerateFinishGameScreen(Levels::LevelItem* level, int coins, int score);
    void GenerateFinishLocationScreen(Levels::LevelItem* level, int coins, int score);
    void GenerateFinishLevelScreen(Levels::LevelItem* level, int coins, int score);
    void ShowLevelEndScreen(Levels::LevelItem* level, bool isLocationEnd, bool isEndGame, Action continueCallback,
                            int coins, int score);

    /// The analytics session in which the level-start interstitial was last considered.
    static inline int _sessionWithAds = 0;
    /// Counts leaderboard checks up to the second leaderboard note; -1 while not counting.
    static inline int _initPlayFabLevels = -1;

    Ref<UITutorialFingerController> _tutorialFingerSwipeToLocationController;
    std::vector<Ref<UIBaseGameHelpButton>> _helpButtons;
    Ref<GameFreeHintController> _gameFreeHintController;
    TaskHandle _levelStartRoutine;
    /// The scene opened on the location in place of the level's popup: the level starts when the player comes down.
    bool _startOnComingDown = false;
    TaskHandle _dueOfferRoutine;
    /// Seconds of this visit that are not stored yet.
    float _currentLevelSessionTime = 0;
    bool _levelCompleted = false;
};
} // namespace VELKO::Board
