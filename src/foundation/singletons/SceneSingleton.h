#pragma once

#include "engine/Engine.h"

namespace VELKO
{
/// A component with one instance, which a scene supplies. A subclass that overrides OnCreate calls this one first
/// and returns unless IsInstance(); a duplicate destroys its own object.
template <class T>
class SceneSingleton : public Component
{
public:
    /// Looks among the active objects; never creates one.
    static Ref<T> Instance()
    {
        if (!_instance)
            _instance = FindObjectOfType<T>();
        return _instance;
    }
    /// Neither looks nor creates.
    static bool HasInstance() { return _instance != nullptr; }
    static bool IsQuit() { return _isQuit; }
    static bool IsDontDestroy() { return _isDontDestroy; }

    bool IsInstance() { return CheckInstance(); }

    void OnCreate() override
    {
        if (!IsInstance())
            Destroy(Owner());
    }
    void OnDestroy() override
    {
        if (_instance == this)
            _instance = nullptr;
    }
    void OnApplicationQuit() override { _isQuit = true; }

protected:
    /// Claims the slot when it is free.
    bool CheckInstance()
    {
        if (!_instance)
            _instance = static_cast<T*>(this);
        return _instance == this;
    }
    void SetDontDestroy()
    {
        DontDestroyOnLoad(Owner());
        _isDontDestroy = true;
    }

private:
    static inline Ref<T> _instance;
    static inline bool _isQuit = false;
    static inline bool _isDontDestroy = false;
};
} // namespace VELKO
