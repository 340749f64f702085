#pragma once

#include <concepts>
#include <cstddef>
#include <source_location>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace VELKO
{
#ifdef __cpp_lib_source_location
using SourceLocation = std::source_location;
#else
/// For clang 14, which the project's checks run on: it cannot build this library's std::source_location. It reads
/// this stand-in, which knows no place; the game itself is built by g++.
struct SourceLocation
{
    static constexpr SourceLocation current() noexcept { return {}; }
    constexpr const char* file_name() const noexcept { return ""; }
    constexpr unsigned line() const noexcept { return 0; }
};
#endif

namespace Detail
{
/// Outlives its object for as long as a handle points at it. Main thread only.
struct Life
{
    int holders = 1;
    bool alive = true;
};

inline void Release(Life* life)
{
    if (life && --life->holders == 0)
        delete life;
}

/// The name of a type as the compiler spells it, also for a type that is only declared here.
template <class T>
constexpr std::string_view TypeName()
{
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr auto start = signature.find("T = ") + 4;
    return signature.substr(start, signature.find_first_of(";]", start) - start);
}

/// Throws NullReferenceError naming the type of the target and the line that last set the handle (none when
/// `set` has no line: a handle that was never given a target).
[[noreturn]] void ThrowNullReference(std::string_view type, const SourceLocation& set);
} // namespace Detail

/// The base of everything that a Ref can point at or that can own a listener, a task or a tween.
class Object
{
public:
    Object() = default;
    /// A copy is a new identity: handles keep pointing at the original.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

protected:
    /// Makes every handle test false from now on, ahead of the destructor.
    void Expire();

private:
    template <class>
    friend class Ref;
    Detail::Life* AcquireLife() const;

    mutable Detail::Life* _life = nullptr;
};

/// Thrown when an empty Ref is followed. The engine logs it and abandons only the hook, listener or task at fault.
struct NullReferenceError : std::logic_error
{
    using std::logic_error::logic_error;
};

/// A weak handle: it converts to a pointer that is null once its target is gone. It remembers the line that gave it
/// its target, so that following it once the target is gone names that line and the type.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t, SourceLocation set = SourceLocation::current()) : _set(set) {}
    Ref(T* target, SourceLocation set = SourceLocation::current())
        : _target(target), _life(target ? static_cast<const Object*>(target)->AcquireLife() : nullptr), _set(set)
    {
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get()), other._set)
    {
    }
    Ref(const Ref& other) : _target(other._target), _life(other._life), _set(other._set)
    {
        if (_life)
            ++_life->holders;
    }
    Ref(Ref&& other) noexcept
        : _target(std::exchange(other._target, nullptr)), _life(std::exchange(other._life, nullptr)), _set(other._set)
    {
    }
    Ref& operator=(Ref other) noexcept
    {
        std::swap(_target, other._target);
        std::swap(_life, other._life);
        std::swap(_set, other._set);
        return *this;
    }
    ~Ref() { Detail::Release(_life); }

    T* Get() const { return _life && _life->alive ? _target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!_life || !_life->alive)
            Detail::ThrowNullReference(Detail::TypeName<T>(), _set);
        return _target;
    }
    /// True for a handle that had a target which is now gone; false for one that never had any.
    bool IsExpired() const { return _life && !_life->alive; }

private:
    template <class>
    friend class Ref;

    T* _target = nullptr;
    Detail::Life* _life = nullptr;
    SourceLocation _set;
};
} // namespace VELKO
