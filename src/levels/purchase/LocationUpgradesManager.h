#pragma once

#include "engine/scene/Task.h"
#include "foundation/singletons/SceneSingleton.h"
#include "levels/model/LevelEnums.h"

namespace VELKO::Levels
{
class LevelItem;
class LocationItem;
class LocationUpgradesViewController;

/// Buys upgrades and plays what follows a purchase. It also holds the rules for the end of a location.
class LocationUpgradesManager : public SceneSingleton<LocationUpgradesManager>
{
public:
    /// Raises one item by one tier, charges the stars and stores both; or changes nothing.
    static bool BuyUpgrade(LocationItem* location, EUpgradeItem item);
    static bool CanUpgrade(const LocationItem* location);
    static bool CanUpgrade(const LocationItem* location, int score);
    static void PlayUpgradeSound(EUpgradeItem item, EUpgradeState state);
    static void CheckStartSpecialMode(LocationItem* location);

    /// After a location's last level the player holds exactly the stars that its remaining upgrades cost.
    static void FixStarsForEndLocation(const LocationItem* location, const LevelItem* level);
    /// True for a fully renovated location that is not yet marked completed. One that is marked unlocks the next level.
    static bool CheckLocationComplete(const LocationItem* location);
    /// Goes on to the next story level, or ends the story or the event with its last words after its last location.
    static void LoadNextLocation(LocationItem* location);
    /// The same right after the location's completion, when the last story location to renovate ends the story.
    static void LoadNextLocationAfterCompletion(LocationItem* location);
    /// True for the last story location to renovate.
    static bool EndsTheStory(const LocationItem* location);
    /// The completion that ends the story owes its closing question until the question is answered.
    static void OweEndGameQuestion(const LocationItem* location);
    /// Asks the closing question when an earlier run owed it, with `then` after the answer; false when none is owed.
    static bool AskOwedEndGameQuestion(Action then);
    static void ShowEndLocations(const LocationItem* location);

    Ref<LocationUpgradesViewController> UpgradesViewController() const;
    void SetLocationUpgradesView(LocationUpgradesViewController* view);
    void OnBuyUpgradeHandler(EUpgradeItem item, EUpgradeState state);
    void Start() override;
    /// Buys the first upgrade that the player can afford.
    void BuyRandomUpgrade();
    /// True from a purchase whose line follows its work until that line is due.
    bool IsLineAfterWorkDue() const { return _lineAfterWork; }
    /// True while this location's purchases still have work running or lines to show.
    bool OwesLinesHere() const;
    /// Runs `then` once every line that this location's purchases owe has been shown, with what follows each.
    void AfterOwedLines(Action then);

    Event<LocationItem*, EUpgradeItem, EUpgradeState> onBuyUpgrade;
    Event<> onCompleteUpgradeAnimation;

private:
    void PlayUpgrade(const LevelItem* level, EUpgradeItem item, EUpgradeState state);
    /// Shows the oldest story line that a purchase on the current location owes, once, then the next one; after the
    /// last, what follows them.
    void PayOwedLine();
    static void OnAfterNarrative(LocationItem* location);
    static bool IsCalmOnLocation();
    void WaitToPay();
    /// Runs `then` once the player is back on the location with no dialogue or window up.
    Task WaitForLocation(Action then);

    Ref<LocationUpgradesViewController> _upgradesViewController;
    TaskHandle _afterAnimationRoutine;
    Action _afterLines;
    int _worksRunning = 0;
    bool _paying = false;
    bool _afterStepsDue = false;
    bool _lineAfterWork = false;
};
} // namespace VELKO::Levels
