/*
 * Keeps the register of component types and the shared behaviour of components. Add creates a
 * type's entry, Register gives it a tag for Find, and FindComponents goes through the instances of
 * all entries.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <cstdlib>
#include <cxxabi.h>
#include <deque>
#include <map>

namespace VELKO
{
namespace
{
// A deque does not move its elements when it grows at the end, so the references that Add returns
// stay valid. Being local, it also exists as soon as the first type is added, even during static
// initialisation.
std::deque<ComponentType>& AllTypes()
{
    static std::deque<ComponentType> types;
    return types;
}

// The keys do not own their text, so registered names must live as long as the map.
std::map<std::string_view, ComponentType*>& TypesByTag()
{
    static std::map<std::string_view, ComponentType*> types;
    return types;
}
} // namespace

void Component::SetEnabled(bool enabled)
{
    // The state is synchronised only on a real change, and not before the component has been
    // created.
    if (std::exchange(_enabled, enabled) != enabled && _created)
        SyncState();
}

bool Component::IsActiveAndEnabled() const
{
    return _enabled && _owner->ActiveInHierarchy();
}

TaskHandle Component::StartTask(Task task)
{
    if (!_owner->ActiveInHierarchy())
    {
        Log::Warning("A task cannot start on the inactive object '{}'", _owner->Path());
        return {};
    }
    _hasTasks = true;
    return Tasks::Start(std::move(task), this);
}

void Component::StopAllTasks()
{
    _hasTasks = false;
    Tasks::StopAll(this);
}

bool ComponentType::Register(std::string_view name, ComponentType& type)
{
    // For a name already taken this returns false and keeps the first type.
    return TypesByTag().emplace(name, &type).second;
}

ComponentType* ComponentType::Find(std::string_view name)
{
    const auto found = TypesByTag().find(name);
    return found != TypesByTag().end() ? found->second : nullptr;
}

ComponentType& ComponentType::Add(Component* (*create)(), bool starts, bool updates, bool lateUpdates)
{
    return AllTypes().emplace_back(ComponentType{create, starts, updates, lateUpdates, {}});
}

std::vector<Component*> Detail::FindComponents(bool (*isWanted)(Component*), bool includeInactive)
{
    std::vector<Component*> found;
    for (const ComponentType& type : AllTypes())
        if (!type.instances.empty() && isWanted(type.instances.front()))
            for (Component* component : type.instances)
                if (!component->Owner()->IsBeingDestroyed() &&
                    (includeInactive || component->Owner()->ActiveInHierarchy()))
                    found.push_back(component);
    return found;
}

std::string TypeName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Cuts the namespaces before the name but not those in template arguments: "A::Pool<B::Item>"
    // becomes "Pool<B::Item>". Without a colon, rfind gives npos, and adding 1 wraps to 0, which
    // keeps the whole name.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}
} // namespace VELKO
