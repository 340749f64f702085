#pragma once

#include "foundation/events/GameEventsManager.h"
#include "foundation/vocabulary/ENarrativeAnswer.h"
#include "modes/events/SpecialModeParams.h"

namespace VELKO::Levels
{
class LevelItem;
class LocationItem;
} // namespace VELKO::Levels

namespace VELKO::Modes
{
/// The clinic event. It opens once, some minutes and levels after a given story level, and never expires.
/// The controller dies with its scene; its static state goes on.
class SpecialClinicModeController : public AutoSingleton<SpecialClinicModeController>
{
public:
    /// Developer switches; ForceUnlock skips the wait.
    static inline bool ForceActive = false;
    static inline bool ForceUnlock = false;

    /// An open clinic stays open: a start that a clock put back has left ahead reads as now.
    static bool IsActive();
    static bool CanActivate() { return _currentModeParams && (ForceUnlock || _currentModeParams->CanActive()); }
    static bool IsComplete();
    static int CoinsByUpgrade() { return IsActive() ? _currentModeParams->CoinsByUpgrade : 0; }
    static bool AvailableOnlyUpgrades();
    static bool CanLoadLevel() { return IsActive(); }
    static void LoadLocation();

    /// Opens the clinic when it is due and invites the player. Both return whether they showed a dialogue.
    static bool ShowNarrativeForActivate(bool checkLives, bool force);
    static bool ShowNarrativeForStart(bool checkLives, bool firstDialog, bool force);

    void LoadData(bool force);
    /// Opens the clinic when its wait is over.
    void CheckActive(bool force);
    void CheckStartSpecialMode(const Levels::LocationItem* locationItem, bool showNarratives, bool canAsk);

    static inline Event<bool> onChangeStatus;
    static inline Event<ENarrativeAnswer> onStartAnswer;

    void OnCreate() override;

private:
    static void SaveCurrentModeParams();
    void StartMode(SpecialClinicModeParams modeParams);
    void OnGameEventHandler(EGameAction action, const ActionData& data);
    void OnLevelStart(const Levels::LevelItem* levelItem);
    void OnLevelRewarded();
    /// Start the wait when the story's current level, or the given one, is far enough.
    void CheckHasUpgrade();
    void CheckHasUpgrade(const Levels::LevelItem* levelItem);

    static inline bool _loaded = false;
    static inline std::optional<SpecialClinicModeParams> _modeParams;
    static inline std::optional<SpecialClinicModeParams> _currentModeParams;
};
} // namespace VELKO::Modes
