#pragma once

#include "engine/scene/GameObject.h"

namespace VELKO
{
/// Runs the hooks of all components. For the engine and its tools; game code has no need of it.
class World
{
public:
    /// Runs the start hooks that are due, including those of components that they enable.
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void DeliverPause(bool paused);
    static void DeliverQuit();

    /// Carries out the calls to Destroy.
    static void DestroyDoomed();
    /// Runs every disable hook below these objects, then every destroy hook, and deletes them.
    static void DestroyNow(const std::vector<GameObject*>& objects);
    /// Makes new or changed objects active or inactive together, then runs their hooks in order.
    static void RefreshActive(const std::vector<GameObject*>& objects);

private:
    friend class Component;
    friend class GameObject;

    static void Create(Component& component);
    static void TearDown(GameObject& object, std::vector<Ref<GameObject>>& objects,
                         std::vector<Ref<Component>>& components);
    static void RunDestroyHooks(const std::vector<Ref<Component>>& components);
    static void Broadcast(const std::function<void(Component&)>& hook);
    static bool IsDoomed(const Component& component);
};
} // namespace VELKO
