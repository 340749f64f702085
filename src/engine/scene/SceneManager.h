#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/GameObject.h"

namespace VELKO
{
VELKO_ENUM(ELoadSceneMode, int, Single, Additive);

/// A loaded scene: the owner of its root objects.
class Scene : public Object
{
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    const std::vector<GameObject*>& Roots() const { return _roots; }

private:
    friend class GameObject;

    std::string _name;
    std::vector<GameObject*> _roots;
};

/// A running load or unload. A task can await it.
class SceneOperation
{
public:
    /// A load whose activation is held stays at exactly this progress.
    static constexpr float HeldProgress = 0.9f;

    struct State;
    SceneOperation() = default;
    explicit SceneOperation(std::shared_ptr<State> state) : _state(std::move(state)) {}

    explicit operator bool() const { return _state != nullptr; }
    float Progress() const;
    /// An empty operation counts as done.
    bool IsDone() const;
    void SetAllowSceneActivation(bool allow) const;

    bool await_ready() const { return IsDone(); }
    void await_suspend(Task::Handle task) const;
    void await_resume() const {}

private:
    std::shared_ptr<State> _state;
};

/// Loads scenes from content/scenes/<name>.xml. Scenes change only at the start of a frame.
class SceneManager
{
public:
    static SceneOperation LoadSceneAsync(std::string name, ELoadSceneMode mode = ELoadSceneMode::Single);
    static SceneOperation UnloadSceneAsync(std::string name);
    /// Loads at once; for the first scene and for tests, never from inside a frame.
    static Scene* LoadScene(const std::string& name, ELoadSceneMode mode = ELoadSceneMode::Single);

    /// Where new root objects go: the scene that was last loaded singly.
    static Scene* ActiveScene();
    static void SetActiveScene(Scene* scene);
    /// Holds what DontDestroyOnLoad was called on.
    static Scene* PersistentScene();
    /// In the order of loading, without the persistent scene.
    static std::vector<Scene*> Scenes();
    static Scene* GetSceneByName(std::string_view name);

    /// Raised after the scene's creation and enable hooks and before its start hooks.
    static inline Event<Scene*, ELoadSceneMode> sceneLoaded;
    /// Raised after the scene's objects are gone and before any hook of the next scene.
    static inline Event<Scene*> sceneUnloaded;
    /// With the names of the old and the new scene.
    static inline Event<const std::string&, const std::string&> activeSceneChanged;

    /// For the frame loop.
    static void Step();
    static void Shutdown();
};
} // namespace VELKO
