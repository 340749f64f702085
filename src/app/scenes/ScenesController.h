#pragma once

#include "engine/Engine.h"
#include "foundation/singletons/AutoSingleton.h"

namespace VELKO::Levels
{
class LevelItem;
}

namespace VELKO::App
{

VELKO_ENUM(EScene, int, NONE = -1, LOADING, MENU, GAME, LOCATION, GAMEPLAY, EMPTY);

/// Replaces all loaded scenes by another, behind the fade cover and by way of the empty scene.
/// With `manualFadeOut` the new scene takes the cover away.
class ScenesController : public AutoSingleton<ScenesController>
{
public:
    static bool IsLoading() { return _isLoading; }
    static void SetIsLoading(bool isLoading) { _isLoading = isLoading; }

    /// Empty for NONE.
    static std::string GetSceneName(EScene sceneId);
    static EScene GetSceneId(std::string_view sceneName);

    /// These three are refused while another load runs.
    static void LoadLoading(bool withFade = true, bool manualFadeOut = true);
    static void LoadMenu(bool withFade = true, bool manualFadeOut = true);
    static void LoadGame(Levels::LevelItem* levelItem, bool showImmediateLocation, bool withFade = true,
                         bool manualFadeOut = true);
    static void LoadScene(EScene sceneId, bool withFade, bool manualFadeOut);
    void LoadScene(const std::string& sceneName, bool withFade, bool manualFadeOut);

    Event<Scene*, ELoadSceneMode> onSceneLoaded;
    Event<Scene*> onSceneUnloaded;

    void OnCreate() override;

private:
    static bool CanLoad(std::string_view operation);
    Task LoadSceneCoroutine(std::string sceneName, bool withFade, bool manualFadeOut);
    void OnSceneLoaded(Scene* scene, ELoadSceneMode mode);
    void OnSceneUnloaded(Scene* scene);

    static inline bool _isLoading = false;
};

} // namespace VELKO::App
