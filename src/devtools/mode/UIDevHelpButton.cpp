/*
 * Counts presses on a button within a time window and raises an event when enough have come; a
 * second component uses that event to clear the last level's data and shows the button only in
 * developer mode.
 */
#include "devtools/mode/UIDevHelpButton.h"

#include "devtools/actions/DebugMethods.h"
#include "devtools/mode/DevUI.h"

namespace VELKO::DevTools
{
REGISTER_COMPONENT(UIDevHelpButton);
REGISTER_COMPONENT(UIDevHelpers);

void UIDevHelpButton::Bind(Fields& fields)
{
    fields.Required("button", _button);
    fields.Optional("image", _image);
    fields.Optional("clicks", _clicks);
    fields.Optional("time", _time);
}

void UIDevHelpButton::OnCreate()
{
    _button->onClick.Add(this, &UIDevHelpButton::OnClick);
    Reset();
}

void UIDevHelpButton::OnClick()
{
    // The window runs from the first press, not the latest. With the defaults of 5 clicks and 3
    // seconds, presses at 0, 1, 2, 2.5 and 2.9 fire the event; a fifth press at 3.5 instead
    // becomes the first of a new run.
    if (_clickTime && (Clock::Now() - *_clickTime).TotalSeconds() > _time)
        Reset();
    if (!_clickTime)
        _clickTime = Clock::Now();
    if (++_currentClicks < _clicks)
        return;

    // The run is cleared before the event is raised, so the handlers find the counter already at
    // zero.
    Reset();
    onButtonInvoke();
}

void UIDevHelpButton::Reset()
{
    _clickTime.reset();
    _currentClicks = 0;
    if (_image)
        _image->SetEnabled(false);
}

void UIDevHelpers::Bind(Fields& fields)
{
    fields.Required("clearLastLevelButton", _clearLastLevelButton);
}

void UIDevHelpers::OnCreate()
{
    _clearLastLevelButton->onButtonInvoke.Add(this,
                                              []
                                              {
                                                  DebugMethods::ClearLastLevelData();
                                                  Log::Info("UIDevHelpers -> the level in progress starts afresh");
                                              });
    // Sets the button's visibility at once instead of leaving it to the first frame update.
    Update();
}

void UIDevHelpers::Update()
{
    GameObject* button = _clearLastLevelButton->Owner();
    // SetActive is called only when the state differs, not on every frame.
    if (const bool shown = DevUI::IsDeveloperMode(); button->ActiveSelf() != shown)
        button->SetActive(shown);
}
} // namespace VELKO::DevTools
