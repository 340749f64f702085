#pragma once

#include "engine/Engine.h"

#include <atomic>
#include <mutex>

namespace VELKO
{
/// A plain object that is created on first use, from any thread.
template <class T>
class CreatedSingleton
{
public:
    CreatedSingleton(const CreatedSingleton&) = delete;
    CreatedSingleton& operator=(const CreatedSingleton&) = delete;

    static T* Instance()
    {
        // The slot is claimed before the object is fully built, so even a filled one is read under the lock.
        const std::scoped_lock lock(_padlock);
        if (!_instance)
            _created = std::make_unique<T>();
        return static_cast<T*>(_instance.load());
    }
    static bool HasInstance() { return _instance != nullptr; }
    static void CreateInstance() { Log::Info(CreationLine, TypeName(typeid(T)), fmt::ptr(Instance())); }

    bool IsInstance() { return CheckInstance(); }

protected:
    CreatedSingleton()
    {
        if (!CheckInstance())
            Log::Warning(CreationLine, TypeName(typeid(T)), fmt::ptr(this));
    }
    ~CreatedSingleton()
    {
        CreatedSingleton* self = this;
        _instance.compare_exchange_strong(self, nullptr);
    }

private:
    static constexpr std::string_view CreationLine = "{} -> CreateInstance -> Instance = {}";

    bool CheckInstance()
    {
        CreatedSingleton* held = nullptr;
        return _instance.compare_exchange_strong(held, this) || held == this;
    }

    static inline std::atomic<CreatedSingleton*> _instance = nullptr;
    static inline std::unique_ptr<T> _created;
    static inline std::recursive_mutex _padlock;
};
} // namespace VELKO
