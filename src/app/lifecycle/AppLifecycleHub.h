#pragma once

#include "foundation/singletons/AutoSingleton.h"

namespace VELKO::App
{
/// Scene and application events for code that is not a component; it also raises their game actions.
class AppLifecycleHub : public AutoSingleton<AppLifecycleHub>
{
public:
    Event<Scene*, ELoadSceneMode> onSceneLoaded;
    /// With the mode that the scene was loaded in.
    Event<Scene*, ELoadSceneMode> onSceneUnloaded;
    Event<> onSceneChanged;
    Event<bool> onApplicationPause;
    Event<bool> onApplicationFocus;
    Event<> onApplicationQuit;

    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void OnSceneLoaded(Scene* scene, ELoadSceneMode mode);
    void OnSceneUnloaded(Scene* scene);
    void OnActiveSceneChanged(const std::string& from, const std::string& to);
    void OnFocusChanged(bool hasFocus);

    std::map<std::string, ELoadSceneMode> _loadedScenes;
};
} // namespace VELKO::App
