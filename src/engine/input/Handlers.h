#pragma once

#include "engine/core/Log.h"
#include "engine/input/Pointer.h"

namespace VELKO
{
/// The components of one object that were enabled and implemented a handler interface at some moment.
template <class Handler>
class Handlers
{
public:
    Handlers() = default;
    explicit Handlers(const GameObject* object)
    {
        for (const auto& component : object->Components())
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()))
                _components.emplace_back(component.get());
    }

    /// Those of the first object that has any, from this one upwards.
    static Handlers Nearest(const GameObject* object)
    {
        for (; object; object = object->Parent())
            if (Handlers found(object); !found.IsEmpty())
                return found;
        return {};
    }

    bool IsEmpty() const { return _components.empty(); }
    GameObject* Owner() const { return !IsEmpty() && _components.front() ? _components.front()->Owner() : nullptr; }

    /// Skips those that have been disabled or destroyed since.
    void Send(void (Handler::*method)(const PointerEvent&), const PointerEvent& event) const
    {
        for (const Ref<Component>& component : _components)
            if (component && component->IsActiveAndEnabled())
                LogExceptions([&] { (dynamic_cast<Handler&>(*component).*method)(event); });
    }

private:
    std::vector<Ref<Component>> _components;
};
} // namespace VELKO
