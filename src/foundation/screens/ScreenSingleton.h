#pragma once

#include "foundation/screens/IPopupScreen.h"

namespace VELKO::Screens
{
/// Adds one registered instance per class to a screen or popup. A later object of the class stays alive unregistered.
template <class T, class Base>
class RegisteredScreen : public Base
{
public:
    static Ref<T> Instance()
    {
        if (!_instance)
            _instance = FindObjectOfType<T>();
        return _instance;
    }
    static void SetInstance(T* instance) { _instance = instance; }

    void OnCreate() override
    {
        if (!_instance)
            _instance = static_cast<T*>(this);
        Base::OnCreate();
    }
    void OnDestroy() override
    {
        if (_instance == this)
            _instance = nullptr;
    }

private:
    static inline Ref<T> _instance;
};

template <class T>
class ScreenSingleton : public RegisteredScreen<T, IScreen>
{
};

template <class T>
class PopupScreenSingleton : public RegisteredScreen<T, IPopupScreen>
{
};
} // namespace VELKO::Screens
