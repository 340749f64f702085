#pragma once

#include "foundation/singletons/SceneSingleton.h"

namespace VELKO
{
/// A controller that is created on first use, in the active scene. It dies with that scene unless its OnCreate calls
/// SetDontDestroy().
template <class T>
class AutoSingleton : public SceneSingleton<T>
{
public:
    /// Empty only while the application quits.
    static Ref<T> Instance()
    {
        Ref<T> instance = SceneSingleton<T>::Instance();
        if (!instance && !SceneSingleton<T>::IsQuit())
            instance = GameObject::Create(TypeName(typeid(T)))->template AddComponent<T>();
        return instance;
    }

    static void CreateInstance()
    {
        const Ref<T> instance = Instance();
        Log::Info("{} -> CreateInstance -> Instance = {}", TypeName(typeid(T)),
                  instance ? instance->Owner()->Name() : "");
    }
};
} // namespace VELKO
