/*
 * Keeps an event's listeners in a shared list that is copied before a change while a delivery is
 * walking it. Append and the removing methods reach the list through EditableListeners, which
 * decides whether to copy, while Deliver holds its own reference.
 */
#include "engine/core/Event.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace VELKO
{
namespace
{
int liveListeners = 0;
}

EventBase::Listener::Listener()
{
    ++liveListeners;
}

EventBase::Listener::~Listener()
{
    --liveListeners;
}

int EventBase::LiveListenerCount()
{
    return liveListeners;
}

EventBase::~EventBase()
{
    // A running delivery still holds these listeners; the mark makes it skip the rest.
    if (_listeners)
        for (const auto& listener : *_listeners)
            listener->isOrphan = true;
}

void EventBase::Clear()
{
    _listeners.reset();
}

void EventBase::RemoveAll(const Object* owner)
{
    std::erase_if(EditableListeners(),
                  [owner](const auto& listener) { return !listener->IsLive() || listener->owner.Get() == owner; });
}

bool EventBase::HasListeners() const
{
    // Listeners with dead owners stay in the list until the next change sweeps them out, so its
    // size proves nothing.
    return _listeners && std::ranges::any_of(*_listeners, [](const auto& listener) { return listener->IsLive(); });
}

void EventBase::Append(Listener* listener, const Object* owner, const Key& key)
{
    std::shared_ptr<Listener> added(listener);
    added->owner = owner;
    added->key = key;
    // Must come before push_back: it drops the earlier registration and leaves a list that exists
    // and is not shared.
    Erase(owner, key);
    _listeners->push_back(std::move(added));
}

void EventBase::Erase(const Object* owner, const Key& key)
{
    // Lambdas have an all-zero key and must not match each other.
    const bool hasIdentity = key != Key{};
    std::erase_if(EditableListeners(),
                  [&](const auto& listener)
                  {
                      const bool matches = hasIdentity && listener->key == key && listener->owner.Get() == owner;
                      return matches || !listener->IsLive();
                  });
}

void EventBase::Deliver(void (*call)(Listener&, void*), void* context) const
{
    // A listener may destroy the event itself, so nothing below touches a member.
    const auto listeners = _listeners;
    if (!listeners)
        return;
    // Checked just before each call, since an earlier listener may have destroyed this one's
    // owner.
    for (const auto& listener : *listeners)
        if (listener->IsLive())
            LogExceptions([&] { call(*listener, context); });
}

EventBase::Listeners& EventBase::EditableListeners()
{
    if (!_listeners)
        _listeners = std::make_shared<Listeners>();
    else if (_listeners.use_count() > 1)
        _listeners = std::make_shared<Listeners>(*_listeners);
    return *_listeners;
}
} // namespace VELKO
