/*
 * Swaps the whole set of scenes for a new one in a single coroutine: cover, empty scene, held
 * load, activation, uncover. The static Load methods check that no load is running, prepare what
 * the new scene will read and end in the member LoadScene, which raises _isLoading. The coroutine
 * lowers that flag as its last step. The object itself survives the swap and passes the engine's
 * scene events on to its own listeners.
 */
#include "app/scenes/ScenesController.h"

#include "app/root/ApplicationController.h"
#include "app/scenes/CrossSceneController.h"
#include "engine/render/Renderer.h"
#include "foundation/helpers/GameConstants.h"
#include "foundation/screens/FadeScreenController.h"
#include "levels/managers/LevelsManager.h"
#include "monetization/ads/AdsManager.h"

namespace VELKO::App
{

using Screens::FadeScreenController;

namespace
{

constexpr std::pair<EScene, std::string_view> SceneNames[] = {
    {EScene::LOADING, GameConstants::LoadingScene},   {EScene::MENU, GameConstants::MenuScene},
    {EScene::GAME, GameConstants::GameScene},         {EScene::LOCATION, GameConstants::LocationScene},
    {EScene::GAMEPLAY, GameConstants::GameplayScene}, {EScene::EMPTY, GameConstants::EmptyScene}};

/// Seconds that a new scene gets to settle before the cover clears by itself.
constexpr float UncoverDelay = 1;

void UpdateBannerOutsideLevels()
{
    // The loading screen and the menu have no level, hence the null; LoadGame leaves the banner
    // alone.
    if (const auto ads = Ads::AdsManager::Instance())
        ads->CheckShowAdsBanner(nullptr, true);
}

} // namespace

std::string ScenesController::GetSceneName(EScene sceneId)
{
    for (const auto& [id, name] : SceneNames)
        if (id == sceneId)
            return std::string(name);
    return {};
}

EScene ScenesController::GetSceneId(std::string_view sceneName)
{
    for (const auto& [id, name] : SceneNames)
        if (name == sceneName)
            return id;
    return EScene::NONE;
}

bool ScenesController::CanLoad(std::string_view operation)
{
    if (_isLoading)
        Log::Warning("ScenesController -> {} -> CanLoading = {}", operation, _isLoading);
    return !_isLoading;
}

void ScenesController::LoadLoading(bool withFade, bool manualFadeOut)
{
    if (!CanLoad("LoadLoading"))
        return;
    UpdateBannerOutsideLevels();
    LoadScene(EScene::LOADING, withFade, manualFadeOut);
}

void ScenesController::LoadMenu(bool withFade, bool manualFadeOut)
{
    if (!CanLoad("LoadMenu"))
        return;
    UpdateBannerOutsideLevels();
    LoadScene(EScene::MENU, withFade, manualFadeOut);
}

void ScenesController::LoadGame(Levels::LevelItem* levelItem, bool showImmediateLocation, bool withFade,
                                bool manualFadeOut)
{
    if (!CanLoad("LoadGame"))
        return;
    // The level and the flag are set before the load starts, because GameInitController reads both
    // in the new scene and switches itself off without a level. They are set after CanLoad, so a
    // refused call does not change the level of the load in progress.
    ApplicationController::CurrentLevelsManager()->SetCurrentLevel(levelItem);
    CrossSceneController::ShowImmediateLocation = showImmediateLocation;
    LoadScene(EScene::GAME, withFade, manualFadeOut);
}

void ScenesController::LoadScene(EScene sceneId, bool withFade, bool manualFadeOut)
{
    const std::string name = GetSceneName(sceneId);
    // An id without a name, such as NONE, stops here before _isLoading is raised; otherwise the
    // flag would stay up and block later loads.
    if (name.empty())
        return Log::Warning("ScenesController -> LoadScene -> sceneId = {}", sceneId);
    Instance()->LoadScene(name, withFade, manualFadeOut);
    CrossSceneController::ManualFadeout = manualFadeOut;
}

void ScenesController::LoadScene(const std::string& sceneName, bool withFade, bool manualFadeOut)
{
    _isLoading = true;
    Log::Info("ScenesController -> LoadScene -> scene = '{}'", sceneName);
    StartTask(LoadSceneCoroutine(sceneName, withFade, manualFadeOut));
}

Task ScenesController::LoadSceneCoroutine(std::string sceneName, bool withFade, bool manualFadeOut)
{
    const auto fade = withFade ? FadeScreenController::Instance() : nullptr;
    if (fade)
    {
        // Not by the fade's callback, which is lost when someone else starts or stops a fade meanwhile.
        fade->FadeIn(FadeScreenController::DEFAULT_FADE_LENGTH, true);
        co_await WaitForSeconds(FadeScreenController::DEFAULT_FADE_LENGTH);
    }

    // Going through the empty scene lets the old scenes go before the new one starts to load, so
    // the two are not held in memory together.
    const SceneOperation emptying = SceneManager::LoadSceneAsync(GameConstants::EmptyScene);
    co_await emptying;
    co_await NextFrame();

    const SceneOperation load = SceneManager::LoadSceneAsync(sceneName);
    load.SetAllowSceneActivation(false);
    co_await WaitUntil([&] { return load.Progress() >= SceneOperation::HeldProgress; });
    Log::Info("ScenesController -> LoadScene -> OnLoad -> scene = '{}'", sceneName);
    load.SetAllowSceneActivation(true);
    co_await load;
    co_await NextFrame();

    if (fade && !manualFadeOut)
    {
        co_await WaitForSeconds(UncoverDelay);
        // Checked again because the fade controller may have gone during the wait.
        if (fade)
            fade->FadeOut();
    }

    Log::Info("ScenesController -> LoadScene -> OnActive -> scene = '{}'", sceneName);
    Renderer::ReleaseUnused();
    // Lowered only after the uncovering, so when the cover clears by itself further loads are
    // refused for at least another second after the new scene is up.
    _isLoading = false;
}

void ScenesController::OnCreate()
{
    AutoSingleton::OnCreate();
    // A duplicate stops here, before it subscribes, so listeners do not get each scene event
    // twice.
    if (!IsInstance())
        return;
    // The load coroutine runs on this object and has to outlive the scenes that it replaces.
    SetDontDestroy();
    SceneManager::sceneLoaded.Add(this, &ScenesController::OnSceneLoaded);
    SceneManager::sceneUnloaded.Add(this, &ScenesController::OnSceneUnloaded);
}

void ScenesController::OnSceneLoaded(Scene* scene, ELoadSceneMode mode)
{
    Log::Info("ScenesController -> OnSceneLoaded -> scene = {}", scene->Name());
    onSceneLoaded(scene, mode);
}

void ScenesController::OnSceneUnloaded(Scene* scene)
{
    Log::Info("ScenesController -> OnSceneUnloaded -> scene = {}", scene->Name());
    onSceneUnloaded(scene);
}

} // namespace VELKO::App
