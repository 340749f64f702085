#pragma once

#include "engine/Engine.h"
#include "foundation/screens/EScreenState.h"

namespace VELKO::Screens
{
/// A full screen: one show and hide state, and hooks around both. The subclass sets the states itself, in its hooks
/// or when its own animation ends. There is no stack: a caller goes on after a screen by setting OnHide.
///
/// Fields: mainObject, the object that is active while the screen shows; screenName.
class IScreen : public Component
{
public:
    virtual EScreenState ScreenState() const { return _screenState; }
    virtual void SetScreenState(EScreenState state);
    const std::string& Name();

    /// Without `force` a screen shows only from CLOSE and hides only from OPEN.
    virtual void Show(bool animated = true, bool force = false);
    virtual void Hide(bool animated = true, bool force = false);

    /// Each replaces all earlier listeners, and stays set after it has run. An empty callback clears.
    virtual void OnShow(Action callback);
    virtual void OnHide(Action callback);

    Event<EScreenState> onScreenStateChange;
    Event<> onShow;
    Event<> onHide;

    void Bind(Fields& fields) override;
    void OnCreate() override { SetDefaultState(); }
    void OnDisable() override { OnAfterHide(); }

protected:
    /// Where a subclass declares its fields. A resources wrapper has none, so this is not called for it.
    virtual void BindScreen(Fields&) {}
    virtual void SetDefaultState();
    virtual void OnScreenStateChange(EScreenState state, EScreenState oldValue);
    virtual void OnBeforeShow();
    virtual void OnAfterShow() {}
    virtual void OnBeforeHide() {}
    /// Also runs for the hide at creation and whenever the component is switched off: see _showEvent.
    virtual void OnAfterHide();
    /// Switches what the screen consists of on or off.
    virtual void SetScreenState(bool state);

    Ref<GameObject> _mainObject;
    /// True from OnBeforeShow to OnAfterHide. Hide-side events are raised only while it is set.
    bool _showEvent = false;

private:
    std::string _name;
    EScreenState _screenState = EScreenState::NONE;
};
} // namespace VELKO::Screens
