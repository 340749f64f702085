#pragma once

#include "app/player/PlayerDataManager.h"
#include "engine/Engine.h"
#include "foundation/singletons/SceneSingleton.h"
#include "foundation/vocabulary/EScreenId.h"

namespace VELKO::Levels
{
class LevelItem;
class LevelsManager;
enum class ELocationType : int;
} // namespace VELKO::Levels

namespace VELKO::App
{

/// The application root. It comes with the menu scene, starts the game's controllers, owns the level managers and the
/// player data, and takes a chosen level into the game scene. It lasts until the data is cleared.
class ApplicationController : public SceneSingleton<ApplicationController>
{
public:
    /// The manager of the location type in play; null until the first root has started.
    static Levels::LevelsManager* CurrentLevelsManager() { return _currentLevelsManager.get(); }
    /// Takes one of the registered managers.
    static void SetCurrentLevelsManager(const Levels::LevelsManager* manager);
    static Levels::LevelsManager* SimpleLevelsManager();
    /// Null before the start, and from ClearData until the next root.
    static Levels::LevelsManager* GetLevelManager(Levels::ELocationType locationType);

    /// Makes the manager when there is none yet.
    template <class T>
    static T* GetLevelManager(Levels::ELocationType locationType)
    {
        auto& manager = _levelsManagers[locationType];
        if (!manager)
            manager = std::make_shared<T>();
        return dynamic_cast<T*>(manager.get());
    }

    /// Never null.
    static App::PlayerDataManager* PlayerDataManager();

    static bool IsFirstSession() { return _isFirstSession; }
    static void SetIsFirstSession(bool value) { _isFirstSession = value; }
    static bool IsNewVersion() { return _isNewVersion; }
    static void SetIsNewVersion(bool value) { _isNewVersion = value; }

    static void InitializeFirebase();
    static void InitializeDebug();
    static void CheckUpdateBuild();
    /// Raises the open-game actions; before there is a root to hear them, they wait for it.
    static void LogOpenGame();
    static void SaveLastSessionTime();
    static void RateUs(EScreenId windowId);
    /// Erases the progress and ends the root; `full` also takes the coins, the settings and the install's statistics.
    /// The caller then loads the menu or the boot scene.
    static void ClearData(bool full);

    /// Sets the level up in place when the game scene already shows its location, and loads that scene otherwise.
    void OpenGameScreen(Levels::LevelItem* levelItem, bool forceShowLocation = false, bool manualFadeout = true);
    void LoadGameScreen(Levels::LevelItem* levelItem, bool showNarrativeOnLocation, bool manualFadeout = true);

    /// Called by whoever is about to read level or location state.
    void InitializeBeforeGame() {}
    void InitializeAds();
    void ReInitLevels();
    void ReInitPlayerData() { InitializePlayerData(); }
    void CheckRemoteConfig();
    void SetFirstLevelIfNeeded();

    void OnCreate() override;
    void Start() override;
    void OnDisable() override { SaveLastSessionTime(); }
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void Initialize();
    void InitializeStates();
    void InitializeLevels();
    static void InitializePlayerData();
    static void InitializeGameControllers();
    static void InitializeShop();
    /// Completes the levels that cannot be played, and gives the one to open.
    static Levels::LevelItem* CheckLevelItemValid(Levels::LevelItem* levelItem, bool& showNarrativeOnLocation);

    static inline std::map<Levels::ELocationType, std::shared_ptr<Levels::LevelsManager>> _levelsManagers;
    /// Shared, so that the scene which is fading out after ClearData still has its manager.
    static inline std::shared_ptr<Levels::LevelsManager> _currentLevelsManager;
    static inline std::unique_ptr<App::PlayerDataManager> _playerData;
    static inline bool _isFirstSession = false;
    static inline bool _isNewVersion = false;
    static inline bool _isOpenGamePending = false;

    bool _initialized = false;
};

} // namespace VELKO::App
