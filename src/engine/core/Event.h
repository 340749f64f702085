#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace VELKO
{
using Action = std::function<void()>;

/// Runs a callback unless it is empty. It runs a copy, so the callback may replace or clear itself.
template <class... Params, class... Args>
void Invoke(std::function<void(Params...)> callback, Args&&... args)
{
    if (callback)
        callback(std::forward<Args>(args)...);
}

/// Wraps a callback so that it does nothing once `owner` is gone. Use it for callbacks that something
/// longer-lived keeps: ShowAd(Guarded(this, [this](Result result) { ... })).
template <class F>
auto Guarded(const Object* owner, F callback)
{
    return [alive = Ref<const Object>(owner), callback = std::move(callback)](auto&&... args) mutable
    {
        if (alive)
            callback(std::forward<decltype(args)>(args)...);
    };
}

/// The part of an event that does not depend on its arguments.
class EventBase
{
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase();

    void Clear();
    /// Removes every listener of this owner.
    void RemoveAll(const Object* owner);
    bool HasListeners() const;
    /// Listeners of all events together, for finding leaks.
    static int LiveListenerCount();

protected:
    /// The bytes of a function or method pointer; all zero for a lambda.
    using Key = std::array<char, 2 * sizeof(void*)>;

    struct Listener
    {
        Listener();
        virtual ~Listener();
        bool IsLive() const { return !isOrphan && !owner.IsExpired(); }

        Ref<const Object> owner;
        Key key{};
        /// The event died in the middle of a delivery.
        bool isOrphan = false;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    template <class F>
    static Key KeyOf(F function)
    {
        static_assert(sizeof function <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &function, sizeof function);
        return key;
    }

    void Append(Listener* listener, const Object* owner, const Key& key);
    void Erase(const Object* owner, const Key& key);
    void Deliver(void (*call)(Listener&, void*), void* context) const;

private:
    Listeners& EditableListeners();

    /// Shared with running deliveries and copied before a change, so listeners may come and go meanwhile.
    std::shared_ptr<Listeners> _listeners;
};

/// A synchronous, re-entrant event. A listener is identified by its owner and method: adding it again only moves it
/// to the end. It is dropped when its owner dies. A delivery walks the listeners that it started
/// with, so adding and removing count from the next one. A listener that throws is logged and does not stop the others.
template <class... Args>
class Event : public EventBase
{
public:
    template <class Owner, class Class, class Result, class... Params>
    void Add(Owner* owner, Result (Class::*method)(Params...))
    {
        Append(new Slot([owner, method](Args... args) { (owner->*method)(args...); }), owner, KeyOf(method));
    }
    template <class Class, class Result, class... Params>
    void Remove(const Object* owner, Result (Class::*method)(Params...))
    {
        Erase(owner, KeyOf(method));
    }

    /// A lambda has no identity: it stays until its owner dies (for good when that is null) or RemoveAll is called.
    void Add(const Object* owner, std::function<void(Args...)> callback)
    {
        if (callback)
            Append(new Slot(std::move(callback)), owner, Key{});
    }

    template <class... Params>
    void Add(void (*function)(Params...))
    {
        Append(new Slot(function), nullptr, KeyOf(function));
    }
    template <class... Params>
    void Remove(void (*function)(Params...))
    {
        Erase(nullptr, KeyOf(function));
    }

    void operator()(Args... args) const
    {
        auto call = [&](Listener& listener) { static_cast<Slot&>(listener).callback(args...); };
        Deliver([](Listener& listener, void* context) { (*static_cast<decltype(call)*>(context))(listener); }, &call);
    }

private:
    struct Slot : Listener
    {
        explicit Slot(std::function<void(Args...)> function) : callback(std::move(function)) {}
        std::function<void(Args...)> callback;
    };
};
} // namespace VELKO
