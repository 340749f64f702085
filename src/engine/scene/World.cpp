/*
 * Runs the life cycle of components: creation, enabling, start, per-frame hooks, disabling and
 * destruction. SyncState compares what a component should do with what it does, and enters or
 * leaves the frame loop to match. A component with a start hook waits in a queue until RunStarts,
 * and joins the update lists only then. Destroy merely queues its argument; DestroyDoomed later
 * runs the hooks and frees the memory. Hooks may change objects and queues while they run, so
 * flags are set before a hook is called and queues are emptied by swapping them out.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace VELKO
{
namespace
{
/// The running components that want one per-frame hook. Leaving makes a hole, which the next pass closes.
class HookList
{
public:
    void Add(Component* component, int& slot)
    {
        slot = static_cast<int>(_entries.size());
        _entries.push_back({component, &slot});
    }

    // Only blanks the entry, so indices stay valid during a pass. With A, B and C in slots 0, 1
    // and 2, removing B sets its slot to -1, and the next Run moves C to slot 1.
    void Remove(int& slot)
    {
        if (slot < 0)
            return;
        _entries[std::exchange(slot, -1)].component = nullptr;
        _hasHoles = true;
    }

    void Run(void (Component::*hook)())
    {
        if (std::exchange(_hasHoles, false))
        {
            std::erase_if(_entries, [](const Entry& entry) { return !entry.component; });
            for (std::size_t i = 0; i < _entries.size(); ++i)
                *_entries[i].slot = static_cast<int>(i);
        }
        // The count is taken beforehand, so components added by a hook wait for the next pass.
        // Access goes by index because Add may move the vector's storage.
        for (std::size_t i = 0, count = _entries.size(); i < count; ++i)
            if (Component* component = _entries[i].component)
                LogExceptions([&] { (component->*hook)(); });
    }

private:
    struct Entry
    {
        Component* component;
        int* slot;
    };

    std::vector<Entry> _entries;
    bool _hasHoles = false;
};

HookList updates;
HookList lateUpdates;
// The same component can be queued twice if it is switched off and on before its start. RunStarts
// then skips the second entry, as _started is set.
std::vector<Ref<Component>> awaitingStart;
std::vector<Ref<GameObject>> doomedObjects;
std::vector<Ref<Component>> doomedComponents;

std::vector<GameObject*> AllRoots()
{
    std::vector<GameObject*> roots = SceneManager::PersistentScene()->Roots();
    for (const Scene* scene : SceneManager::Scenes())
        roots.insert(roots.end(), scene->Roots().begin(), scene->Roots().end());
    return roots;
}
} // namespace

void Component::EnterFrameLoop()
{
    // Update must not come before Start, so the component is only queued here. RunStarts calls
    // this method again once _started is set.
    if (_type->starts && !_started)
    {
        awaitingStart.push_back(this);
        return;
    }
    if (_type->updates && _updateSlot < 0)
        updates.Add(this, _updateSlot);
    if (_type->lateUpdates && _lateUpdateSlot < 0)
        lateUpdates.Add(this, _lateUpdateSlot);
}

void Component::LeaveFrameLoop()
{
    updates.Remove(_updateSlot);
    lateUpdates.Remove(_lateUpdateSlot);
}

void Component::SyncState()
{
    // Creation depends on the object alone: a disabled component on an active object is created
    // too.
    if (_owner->ActiveInHierarchy())
        World::Create(*this);

    const bool shouldRun = IsActiveAndEnabled() && !_destroyed;
    if (shouldRun && !_running && !World::IsDoomed(*this))
    {
        // Set before the hook, so that a nested SyncState from within OnEnable does not enable it
        // a second time. The same goes for OnDisable below.
        _running = true;
        EnterFrameLoop();
        LogExceptions([this] { OnEnable(); });
    }
    else if (!shouldRun && _running)
    {
        _running = false;
        LeaveFrameLoop();
        LogExceptions([this] { OnDisable(); });
    }

    // Tasks depend on the object and not on the component, so disabling just the component does
    // not stop them here.
    if (_hasTasks && !_owner->ActiveInHierarchy())
        StopAllTasks();
}

void Destroy(GameObject* object)
{
    // The flag keeps an object from being queued twice, and lets IsDoomed hold back components
    // below it from now on.
    if (object && !std::exchange(object->_doomed, true))
        doomedObjects.push_back(object);
}

void Destroy(Component* component)
{
    if (component)
        doomedComponents.push_back(component);
}

void World::RunStarts()
{
    // Each round takes the whole queue away first, as a start hook may enable components that add
    // to it. The loop ends when a round adds nothing.
    while (!awaitingStart.empty())
        for (Component* component : std::exchange(awaitingStart, {}))
        {
            if (!component || !component->_running || component->_started || IsDoomed(*component))
                continue;
            component->_started = true;
            // Joins before Start runs, so that a component stopped during its own Start is taken
            // out again and not left in the lists.
            component->EnterFrameLoop();
            LogExceptions([component] { component->Start(); });
        }
}

void World::RunUpdates()
{
    updates.Run(&Component::Update);
}

void World::RunLateUpdates()
{
    lateUpdates.Run(&Component::LateUpdate);
}

void World::DeliverPause(bool paused)
{
    Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::DeliverQuit()
{
    Broadcast(&Component::OnApplicationQuit);
}

void World::DestroyDoomed()
{
    // Destroy hooks may call Destroy again, so this goes on until both queues are empty.
    while (!doomedObjects.empty() || !doomedComponents.empty())
    {
        const auto objects = std::exchange(doomedObjects, {});
        DestroyNow({objects.begin(), objects.end()});

        const auto components = std::exchange(doomedComponents, {});
        RunDestroyHooks(components);
        for (Component* component : components)
            if (component)
            {
                // Must come before the next step, which frees the component and ends all use of
                // its pointer.
                std::erase(component->_type->instances, component);
                std::erase_if(component->_owner->_components,
                              [component](const auto& own) { return own.get() == component; });
            }
    }
}

void World::DestroyNow(const std::vector<GameObject*>& objects)
{
    // Hooks may move further objects below the dying ones, so look again until nothing new turns up.
    std::vector<Ref<GameObject>> dying;
    for (std::size_t known = 0;; known = dying.size())
    {
        std::vector<Ref<Component>> components;
        for (GameObject* object : objects)
            if (object)
                TearDown(*object, dying, components);
        if (dying.size() == known)
            break;
        RunDestroyHooks(components);
    }
    // Deletes only after the last hook, so hooks can still reach the other dying objects.
    for (GameObject* object : dying)
        delete object;
}

void World::RefreshActive(const std::vector<GameObject*>& objects)
{
    std::vector<Ref<Component>> affected;
    for (GameObject* object : objects)
        object->UpdateActiveFlags(affected);

    // All that became active is created, even if an earlier hook has switched it off again: a screen that hides
    // itself at creation must not see its parts wake up in the middle of its first showing.
    std::vector<Component*> activated;
    for (Component* component : affected)
        if (!component->_created && component->_owner->ActiveInHierarchy())
            activated.push_back(component);
    // Every component collected here is created before the loop below enables the first one, so an
    // enable hook finds its neighbours created.
    for (Component* component : activated)
        Create(*component);
    for (Component* component : affected)
        component->SyncState();
}

void World::Create(Component& component)
{
    if (!component._destroyed && !std::exchange(component._created, true))
        LogExceptions([&component] { component.OnCreate(); });
}

void World::TearDown(GameObject& object, std::vector<Ref<GameObject>>& objects, std::vector<Ref<Component>>& components)
{
    if (!std::exchange(object._tornDown, true))
    {
        // Only flags are set here. The whole tree is thus inactive before the first disable hook
        // runs.
        object._doomed = true;
        object._activeInHierarchy = false;
        objects.push_back(&object);
        for (const auto& component : object._components)
            components.push_back(component.get());
    }
    // Also goes below objects that are torn down already, since a hook may have moved new children
    // there.
    for (GameObject* child : object._children)
        TearDown(*child, objects, components);
}

void World::RunDestroyHooks(const std::vector<Ref<Component>>& components)
{
    // Three passes: mark all as destroyed, disable all that run, then call OnDestroy. The mark
    // drops duplicates and makes SyncState choose disabling. A component that was never created
    // gets no OnDestroy.
    std::vector<Component*> fresh;
    for (Component* component : components)
        if (component && !std::exchange(component->_destroyed, true))
            fresh.push_back(component);
    for (Component* component : fresh)
        component->SyncState();
    for (Component* component : fresh)
        if (component->_created)
            LogExceptions([component] { component->OnDestroy(); });
}

void World::Broadcast(const std::function<void(Component&)>& hook)
{
    // Collected first, because a hook may change the tree or destroy a later receiver.
    std::vector<Ref<Component>> receivers;
    for (const GameObject* root : AllRoots())
        if (root->ActiveSelf())
            root->VisitComponents(false, [&receivers](Component* component) { receivers.push_back(component); });
    for (Component* component : receivers)
        if (component && component->_created)
            LogExceptions([&] { hook(*component); });
}

// An object counts as doomed as soon as any of its ancestors is, though only that ancestor carries
// the flag before the teardown.
bool World::IsDoomed(const Component& component)
{
    const GameObject* object = component._owner;
    while (object && !object->_doomed)
        object = object->_parent;
    return object != nullptr;
}
} // namespace VELKO
