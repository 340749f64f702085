/*
 * Passes the engine's scene, focus, pause and quit notices on as its own events, and logs the
 * scene changes. OnCreate subscribes to the engine's static events, while pause and quit arrive as
 * overrides. The mode of each loaded scene is remembered by name, because the engine's unload
 * notice does not carry it.
 */
#include "app/lifecycle/AppLifecycleHub.h"

#include "foundation/events/GameEventsManager.h"
#include "monetization/ads/AdsManager.h"
#include "services/social/FacebookController.h"

namespace VELKO::App
{
void AppLifecycleHub::OnCreate()
{
    AutoSingleton::OnCreate();
    // A duplicate stops here, before it subscribes; otherwise listeners would be served by two
    // hubs.
    if (!IsInstance())
        return;
    SetDontDestroy();
    SceneManager::sceneLoaded.Add(this, &AppLifecycleHub::OnSceneLoaded);
    SceneManager::sceneUnloaded.Add(this, &AppLifecycleHub::OnSceneUnloaded);
    SceneManager::activeSceneChanged.Add(this, &AppLifecycleHub::OnActiveSceneChanged);
    Runtime::focusChanged.Add(this, &AppLifecycleHub::OnFocusChanged);
}

void AppLifecycleHub::OnApplicationPause(bool paused)
{
    // Listeners hear of both pausing and resuming; the conditions below limit only the game
    // action.
    onApplicationPause(paused);
    // Coming back from an ad or from a login is not coming back from the background.
    if (!paused && !Ads::AdsManager::IsShowVideoAd() && !Services::FacebookController::WaitLogin())
        GameEventsManager::LogActionHandler(EGameAction::App_from_minimize);
}

void AppLifecycleHub::OnApplicationQuit()
{
    AutoSingleton::OnApplicationQuit();
    onApplicationQuit();
}

void AppLifecycleHub::OnSceneLoaded(Scene* scene, ELoadSceneMode mode)
{
    Log::Info("AppLifecycleHub -> OnSceneLoaded -> scene = '{}'", scene->Name());
    // Recorded before listeners run. Loading a scene of the same name again replaces its mode.
    _loadedScenes[scene->Name()] = mode;
    onSceneLoaded(scene, mode);
    GameEventsManager::LogActionHandler(EGameAction::App_SceneLoaded);
}

void AppLifecycleHub::OnSceneUnloaded(Scene* scene)
{
    Log::Info("AppLifecycleHub -> OnSceneUnloaded -> scene = '{}'", scene->Name());
    const auto recorded = _loadedScenes.find(scene->Name());
    // A scene that was loaded before this hub subscribed has no record and is reported as Single.
    onSceneUnloaded(scene, recorded != _loadedScenes.end() ? recorded->second : ELoadSceneMode::Single);
    GameEventsManager::LogActionHandler(EGameAction::App_SceneUnloaded);
}

void AppLifecycleHub::OnActiveSceneChanged(const std::string& from, const std::string& to)
{
    Log::Info("AppLifecycleHub -> OnActiveSceneChanged -> '{}' -> '{}'", from, to);
    onSceneChanged();
}

void AppLifecycleHub::OnFocusChanged(bool hasFocus)
{
    onApplicationFocus(hasFocus);
}
} // namespace VELKO::App
