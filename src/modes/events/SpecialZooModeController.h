#pragma once

#include "foundation/events/GameEventsManager.h"
#include "modes/events/SpecialModeParams.h"

namespace VELKO::Levels
{
class LevelItem;
class LocationItem;
} // namespace VELKO::Levels

namespace VELKO::Modes
{
/// The zoo event, which runs in timed episodes. The controller dies with its scene; its static state goes on.
class SpecialZooModeController : public AutoSingleton<SpecialZooModeController>
{
public:
    /// Developer switches: a fixed long episode, and activation without its conditions.
    static inline bool ForceActive = false;
    static inline bool ForceUnlock = false;

    static bool IsActive();
    static bool IsComplete();
    static bool CanActivate() { return ForceUnlock || _activateEvents > ConditionSeen; }
    /// These describe the running episode.
    static std::optional<DateTime> StartTime() { return IsActive() ? _currentModeParams->StartTime : std::nullopt; }
    static std::optional<DateTime> EndTime() { return IsActive() ? _currentModeParams->EndTime : std::nullopt; }
    static int CoinsByUpgrade() { return IsActive() ? _currentModeParams->CoinsByUpgrade : 0; }
    static bool AvailableOnlyUpgrades();
    static bool CanLoadLevel() { return IsActive(); }
    /// An episode after the first has started: the storm, and the zoo, are no news.
    static bool IsLaterEpisode() { return HasInstance() && Instance()->_usedEventParams.size() > 1; }
    static void LoadLocation();

    /// Starts an episode that is due and invites the player. Both return whether they showed a dialogue.
    static bool ShowNarrativeForActivate(bool checkLives, bool force);
    static bool ShowNarrativeForStart(bool checkLives, bool firstDialog, bool force);
    static void SetActivateEvents(int value);

    void LoadData(bool force);
    /// Ends an episode that has expired and picks the next; with `canActivateNew` it also starts one that is due.
    void CheckActive(bool canActivateNew, bool force);
    std::optional<SpecialZooModeParams> GetNextModeParams() const;
    void StartMode(SpecialZooModeParams zooModeParams);
    void StopCurrentMode();
    /// Before a new language starts the zoo over: its episode cannot run again, so what it earned is paid now, as its
    /// end would pay it.
    static void PayEarnedChests();
    /// Free play has no upgrades, so there the start of a level earns an episode.
    void CheckLevelStart(const Levels::LevelItem* levelItem);
    void CheckStartSpecialMode(const Levels::LocationItem* locationItem, bool showNarratives, bool canAsk);
    void RestartLocation();

    /// True when an episode starts and false when it stops.
    static inline Event<bool> onChangeStatus;

    void OnCreate() override;

private:
    /// The steps of the activation counter: an episode is earned by the first upgrade after its condition was met.
    static constexpr int ConditionUnseen = 0;
    static constexpr int ConditionSeen = 1;
    static constexpr int ActivationEarned = 2;

    /// A clock put back leaves the running episode's start ahead: it runs on from now, no longer than its hours.
    static void KeepTheEpisodeOverAClockPutBack();
    void LoadUsedEvents();
    void ClearOldRewards();
    /// Pays the chests that were earned but not opened.
    void GetAutoRewards();
    void OnGameEventHandler(EGameAction action, const ActionData& data);
    void OnLocationUpgrade();
    void CheckHasUpgrade(const SpecialZooModeParams& zooModeParams);

    static inline bool _loaded = false;
    static inline std::vector<SpecialZooModeParams> _zooModeParams;
    static inline std::optional<SpecialZooModeParams> _currentModeParams;
    static inline std::optional<SpecialZooModeParams> _nextModeParams;
    static inline int _activateEvents = ConditionUnseen;

    /// The ids of the episodes that have been started.
    std::vector<int> _usedEventParams;
};
} // namespace VELKO::Modes
