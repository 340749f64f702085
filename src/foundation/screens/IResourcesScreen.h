#pragma once

#include "foundation/screens/ScreenSingleton.h"

namespace VELKO::Screens
{
/// A screen that a scene may hold as a mere wrapper, which loads the real one when it is first needed:
///
///     <UISettingsScreen name="SettingsLoader" resourcesPath="Screens/Settings"/>
///
/// Instance() is the wrapper until then. Show, Hide, OnShow and OnHide pass from a wrapper to the real screen; an
/// operation of the subclass starts with `if (IsResourcesWrapper()) return Load()->Operation(...);`. A subclass's
/// OnCreate calls this one and returns on a wrapper, whose fields are all unbound.
template <class T, class Base>
class ResourcesScreen : public Base
{
public:
    bool IsResourcesWrapper() const { return !_resourcesPath.empty(); }

    /// The real screen: this one, or on a wrapper the registered copy, which is made when there is none yet.
    Ref<T> Load()
    {
        if (!IsResourcesWrapper())
            return static_cast<T*>(this);
        if (!LoadedCopy())
            if (T* copy = Instantiate<T>(_resourcesPath, this->Owner()))
                Base::SetInstance(copy);
        return LoadedCopy();
    }

    /// Has the real screen's textures reach the GPU over the next frames, so that it opens without waiting for them.
    void WarmPictures()
    {
        if (!IsResourcesWrapper())
        {
            if (const TemplateNode* source = this->Owner()->Source())
                Templates::Warm(*source);
        }
        else if (const Ref<T> copy = LoadedCopy())
            copy->WarmPictures();
        else
            Templates::Warm(_resourcesPath);
    }

    void Show(bool animated = true, bool force = false) override
    {
        if (IsResourcesWrapper())
            AsScreen(Load())->Show(animated, force);
        else
            Base::Show(animated, force);
    }

    void Hide(bool animated = true, bool force = false) override
    {
        if (!IsResourcesWrapper())
            Base::Hide(animated, force);
        else if (const auto copy = AsScreen(LoadedCopy()))
            copy->Hide(animated, force);
    }

    void OnShow(Action callback) override { AsScreen(Load())->IScreen::OnShow(std::move(callback)); }
    void OnHide(Action callback) override { AsScreen(Load())->IScreen::OnHide(std::move(callback)); }

    void Bind(Fields& fields) override
    {
        if (!fields.Optional("resourcesPath", _resourcesPath))
            Base::Bind(fields);
        else if (!Templates::Exists(_resourcesPath))
            fields.Source().Report("there is no template '" + _resourcesPath + "'");
    }

    void OnCreate() override
    {
        Base::OnCreate();
        if (IsResourcesWrapper())
            this->SetEnabled(false);
    }

    void OnDisable() override
    {
        if (!IsResourcesWrapper())
            Base::OnDisable();
    }

protected:
    void SetDefaultState() override
    {
        if (!IsResourcesWrapper())
            Base::SetDefaultState();
        else
            IScreen::SetScreenState(EScreenState::CLOSE);
    }

private:
    /// A subclass's own overloads of Show may hide the plain one.
    static Ref<IScreen> AsScreen(const Ref<T>& screen) { return screen; }

    static Ref<T> LoadedCopy()
    {
        const Ref<T> instance = Base::Instance();
        return instance && !instance->IsResourcesWrapper() ? instance : Ref<T>();
    }

    std::string _resourcesPath;
};

template <class T>
class IResourcesScreen : public ResourcesScreen<T, ScreenSingleton<T>>
{
};

template <class T>
class IResourcesPopupScreen : public ResourcesScreen<T, PopupScreenSingleton<T>>
{
};
} // namespace VELKO::Screens
