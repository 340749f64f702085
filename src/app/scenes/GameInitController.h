#pragma once

#include "engine/Engine.h"
#include "foundation/singletons/SceneSingleton.h"

namespace VELKO::Levels
{
class LevelItem;
class LocationItem;
} // namespace VELKO::Levels

namespace VELKO::App
{

/// Sets a level up in the game scene: shows the start popup and loads the location and the play screen behind it.
/// For the next level of the same location only the play screen is loaded anew.
class GameInitController : public SceneSingleton<GameInitController>
{
public:
    bool IsLoading() const { return _isLoading; }
    /// Whether the level can be set up without loading the game scene again.
    bool CanInitialize(const Levels::LevelItem* levelItem) const;
    static void Initialize(Levels::LocationItem* locationItem);
    /// Ignored while another set-up runs.
    void Initialize(Levels::LevelItem* levelItem, bool showNarrativeOnLocation, bool manualFadeout);
    static bool IsShowLocationFirst(Levels::LevelItem* levelItem);
    static bool CheckLevelValid(const Levels::LevelItem*) { return true; }

    void OnCreate() override;
    void Start() override;
    void OnDisable() override;

private:
    struct SubSceneLoad
    {
        Action Callback;
        TaskHandle Coroutine;
    };

    Task StartCurrentLevel();
    static void ShowLocationStartInfo(Levels::LocationItem* locationItem);
    static void ShowLevelStartInfo(Levels::LevelItem* levelItem);

    void LoadScenes(Levels::LevelItem* levelItem, Action callback);
    void LoadLocation(Levels::LevelItem* levelItem, Action callback);
    void LoadGame(Action callback);
    void OnLoadedGame();
    /// A second request for a scene that is still loading only replaces its callback.
    void LoadScene(const std::string& sceneName, Action callback);
    Task LoadSceneCoroutine(std::string sceneName);
    void UnloadScene(const std::string& sceneName, Action callback);
    static Task UnloadSceneCoroutine(std::string sceneName, Action callback);

    Levels::LevelItem* _currentLevel = nullptr;
    bool _isLoading = false;
    std::map<std::string, SubSceneLoad> _coroutines;
};

} // namespace VELKO::App
