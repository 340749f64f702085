/*
 * Keeps the list of loaded scenes and moves queued loads and unloads forward one stage per Step.
 * Begin puts a shared state in the queue, Step hands it to Advance, and Advance ends in Unload or
 * in LoadScene, which does the whole load in one go. A SceneOperation shares that state with the
 * queue, so it can still be read after Step has dropped the entry.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Strings.h"
#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace VELKO
{
struct SceneOperation::State
{
    std::string name;
    /// Empty for an unload.
    std::optional<ELoadSceneMode> mode;
    // A load goes through 0, 0.45, 0.9 and 1, an unload straight from 0 to 1. The end is tested by
    // exact comparison, so it must be assigned as Done and not summed up.
    float progress = 0;
    bool allowActivation = true;
};

namespace
{
constexpr float Done = 1;

std::vector<std::unique_ptr<Scene>> scenes;
std::vector<std::shared_ptr<SceneOperation::State>> operations;
Ref<Scene> activeScene;
std::string activeSceneName;

void DestroyObjects(Scene& scene)
{
    // A hook may bring a controller back to life in the dying scene.
    while (!scene.Roots().empty())
        World::DestroyNow(std::vector(scene.Roots()));
}

void Unload(Scene* scene)
{
    // Handlers of sceneUnloaded still get a valid scene and may add objects to it. The second
    // sweep removes those before the scene is freed.
    DestroyObjects(*scene);
    SceneManager::sceneUnloaded(scene);
    DestroyObjects(*scene);
    std::erase_if(scenes, [scene](const auto& loaded) { return loaded.get() == scene; });
    Renderer::ReleaseUnused();
}

void UnloadAll()
{
    while (!scenes.empty())
        Unload(scenes.back().get());
}

void Advance(SceneOperation::State& operation)
{
    if (!operation.mode)
    {
        // A name that matches no loaded scene still completes the operation, so a task awaiting it
        // goes on.
        if (Scene* scene = SceneManager::GetSceneByName(operation.name))
            Unload(scene);
        operation.progress = Done;
    }
    else if (operation.progress < SceneOperation::HeldProgress)
    {
        // While the scene loads, its pictures are read for the frame that first shows it. Without drawing, nothing is.
        if (operation.progress == 0 && Gpu::Current())
            Renderer::Preload(Templates::PicturesOfScene(operation.name));
        // One stage per Step means that the scene is made in the third Step at the earliest, which
        // leaves the preload two frames.
        operation.progress = operation.progress == 0 ? SceneOperation::HeldProgress / 2 : SceneOperation::HeldProgress;
    }
    else if (operation.allowActivation)
    {
        SceneManager::LoadScene(operation.name, *operation.mode);
        operation.progress = Done;
    }
}

SceneOperation Begin(std::string name, std::optional<ELoadSceneMode> mode)
{
    return SceneOperation(operations.emplace_back(std::make_shared<SceneOperation::State>(std::move(name), mode)));
}
} // namespace

float SceneOperation::Progress() const
{
    return _state ? _state->progress : Done;
}

bool SceneOperation::IsDone() const
{
    return Progress() == Done;
}

void SceneOperation::SetAllowSceneActivation(bool allow) const
{
    if (_state)
        _state->allowActivation = allow;
}

void SceneOperation::await_suspend(Task::Handle task) const
{
    // The condition holds a copy of the operation, which keeps the state alive once Step has
    // erased it from the queue.
    Tasks::SuspendUntil(task, [operation = *this] { return operation.IsDone(); });
}

SceneOperation SceneManager::LoadSceneAsync(std::string name, ELoadSceneMode mode)
{
    return Begin(std::move(name), mode);
}

SceneOperation SceneManager::UnloadSceneAsync(std::string name)
{
    return Begin(std::move(name), std::nullopt);
}

Scene* SceneManager::LoadScene(const std::string& name, ELoadSceneMode mode)
{
    // An unload has no mode, and an empty optional differs from Single, so waiting unloads end
    // here along with additive loads. Other single loads stay queued.
    if (mode == ELoadSceneMode::Single)
    {
        UnloadAll();
        // What was still to be added to the old scenes, or taken from them, has no meaning for the new one.
        for (const auto& operation : operations)
            if (operation->mode != ELoadSceneMode::Single)
                operation->progress = Done;
    }

    Scene* scene = scenes.emplace_back(std::make_unique<Scene>(name)).get();
    // Set before Populate, so that root objects made by the new scene's hooks land in it.
    if (mode == ELoadSceneMode::Single)
        SetActiveScene(scene);
    Templates::Populate(*scene);
    sceneLoaded(scene, mode);
    return scene;
}

Scene* SceneManager::ActiveScene()
{
    if (activeScene)
        return activeScene;
    // Root objects need a scene even before the first load, so this never returns null. The
    // stand-by scene raises no events.
    if (scenes.empty())
        scenes.push_back(std::make_unique<Scene>("Untitled"));
    return scenes.front().get();
}

void SceneManager::SetActiveScene(Scene* scene)
{
    activeScene = scene;
    // The old name is kept as a string because a single load has already freed the old scene by
    // now.
    activeSceneChanged(std::exchange(activeSceneName, scene->Name()), scene->Name());
}

Scene* SceneManager::PersistentScene()
{
    // Never freed: a program that exits without a shutdown still reaches its objects through it.
    static auto* const scene = new Scene("DontDestroyOnLoad");
    return scene;
}

std::vector<Scene*> SceneManager::Scenes()
{
    std::vector<Scene*> loaded;
    for (const auto& scene : scenes)
        loaded.push_back(scene.get());
    return loaded;
}

Scene* SceneManager::GetSceneByName(std::string_view name)
{
    // When two loaded scenes share a name, the one loaded first is found.
    const auto found = std::ranges::find(scenes, name, &Scene::Name);
    return found != scenes.end() ? found->get() : nullptr;
}

void SceneManager::Step()
{
    // Hooks and handlers may queue operations during the visit, so it walks a copy; new ones wait
    // for the next Step. Progress is tested again for each entry because a single load may have
    // ended later ones.
    for (const auto& operation : std::vector(operations))
        if (operation->progress != Done)
            Advance(*operation);
    std::erase_if(operations, [](const auto& operation) { return operation->progress == Done; });
}

void SceneManager::Shutdown()
{
    // Hooks that run while one side is destroyed may add objects to the other, so both are swept
    // until both are empty.
    while (!scenes.empty() || !PersistentScene()->Roots().empty())
    {
        UnloadAll();
        DestroyObjects(*PersistentScene());
    }
    operations.clear();
}
} // namespace VELKO
