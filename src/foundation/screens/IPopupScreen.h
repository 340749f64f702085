#pragma once

#include "foundation/screens/IScreen.h"

namespace VELKO::Screens
{
class ScreenTweener;

/// A screen with a dimmed backdrop, close buttons and an entrance and exit played by a ScreenTweener.
///
/// Fields: closeButtons and fadeValue. The others default to what the "popup" styles hold: mainObject, mainCanvas and
/// mainCanvasGroup to the own object, fadeImage to "#Fade" and screenTweener to "#Panel".
class IPopupScreen : public IScreen
{
public:
    EScreenState ScreenState() const override;
    void SetScreenState(EScreenState state) override;
    void Show(bool animated = true, bool force = false) override;
    void Hide(bool animated = true, bool force = false) override;

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void Start() override;

protected:
    virtual void OnCloseClick();
    virtual void ActivateFade();
    virtual void DeactivateFade();

    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnBeforeHide() override;
    void OnAfterHide() override;
    void SetScreenState(bool state) override;

    Ref<Canvas> _mainCanvas;
    Ref<CanvasGroup> _mainCanvasGroup;
    Ref<Graphic> _fadeImage;
    float _fadeValue = 0.8f;
    std::vector<Ref<Button>> _closeButtons;
    Ref<ScreenTweener> _screenTweener;
    /// When the last show completed, or began while its entrance runs or was cut short; in UTC.
    DateTime _showTime;
};
} // namespace VELKO::Screens
