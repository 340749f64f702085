#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Task.h"

#include <string>
#include <typeinfo>

namespace VELKO
{
class Fields;
class GameObject;
struct ComponentType;

/// Lets the renderer tell its own components from the rest without a cast.
enum class EDrawRole
{
    None,
    Graphic,
    Canvas,
    Group,
    Mask,
    RectMask
};

/// A piece of behaviour on a GameObject. A class that templates name needs REGISTER_COMPONENT in its source file.
class Component : public Object
{
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object that carries this component; never null, but not yet known inside the constructor.
    GameObject* Owner() const { return _owner; }
    template <class T>
    T* GetComponent() const;

    /// A disabled component gets no updates but still takes calls and runs its tasks.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    /// The task stops when the object is deactivated or destroyed; on an inactive object nothing starts.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

    /// Declares the fields that a template may set. All components of a template are bound before any hook runs.
    virtual void Bind(Fields&) {}
    /// Runs once, inside the call that first makes the object active, even when the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Runs once, before the first update.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Runs only when OnCreate did.
    virtual void OnDestroy() {}
    /// Reaches every created component of an active object, enabled or not.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    virtual EDrawRole DrawRole() const { return EDrawRole::None; }

private:
    friend class GameObject;
    friend class World;

    /// Runs the creation, enable or disable hook that the flags now call for.
    void SyncState();
    void EnterFrameLoop();
    void LeaveFrameLoop();

    GameObject* _owner = nullptr;
    ComponentType* _type = nullptr;
    /// Places in the frame loop's lists, or -1.
    int _updateSlot = -1;
    int _lateUpdateSlot = -1;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _destroyed = false;
    bool _hasTasks = false;
};

/// What the engine knows of one component class.
struct ComponentType
{
    template <class T>
    static ComponentType& Of()
    {
        // A class that leaves a hook alone is never visited for it.
        using Untouched = void (Component::*)();
        constexpr bool keepsStart = requires
        {
            requires std::same_as<decltype(&T::Start), Untouched>;
        };
        constexpr bool keepsUpdate = requires
        {
            requires std::same_as<decltype(&T::Update), Untouched>;
        };
        constexpr bool keepsLateUpdate = requires
        {
            requires std::same_as<decltype(&T::LateUpdate), Untouched>;
        };
        static ComponentType& type =
            Add([]() -> Component* { return new T; }, !keepsStart, !keepsUpdate, !keepsLateUpdate);
        return type;
    }
    static bool Register(std::string_view name, ComponentType& type);
    static ComponentType* Find(std::string_view name);

    Component* (*create)();
    bool starts;
    bool updates;
    bool lateUpdates;
    /// In the order of their creation.
    std::vector<Component*> instances;

private:
    static ComponentType& Add(Component* (*create)(), bool starts, bool updates, bool lateUpdates);
};

/// A class name without its namespaces.
std::string TypeName(const std::type_info& type);
} // namespace VELKO

/// Makes a component class usable as a tag in templates. Write it in the class's source file, inside its namespace.
#define REGISTER_COMPONENT(Class)                                                                                      \
    [[maybe_unused]] static const bool Class##IsRegistered =                                                           \
        ::VELKO::ComponentType::Register(#Class, ::VELKO::ComponentType::Of<Class>())
