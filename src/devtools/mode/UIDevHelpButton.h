#pragma once

#include "engine/Engine.h"

namespace VELKO::DevTools
{
/// A hidden button that fires after a number of presses within a time.
class UIDevHelpButton : public Component
{
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    Event<> onButtonInvoke;

private:
    void OnClick();
    void Reset();

    Ref<Button> _button;
    Ref<Image> _image;
    int _clicks = 5;
    float _time = 3;
    int _currentClicks = 0;
    /// The first press of the current run.
    std::optional<DateTime> _clickTime;
};

/// Lets a hidden button clear the saved state of the level in progress. The button is there only in developer mode.
class UIDevHelpers : public Component
{
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void Update() override;

private:
    Ref<UIDevHelpButton> _clearLastLevelButton;
};
} // namespace VELKO::DevTools
