/*
 * Counts presses on a set of buttons and activates DevUI once all have been pressed. Each press
 * disables its button, so none counts twice, and restarts the timeout, whose expiry resets the
 * sequence.
 */
#include "devtools/mode/DevUIActivator.h"

#include "devtools/mode/DevUI.h"

namespace VELKO::DevTools
{
REGISTER_COMPONENT(DevUIActivator);

void DevUIActivator::Bind(Fields& fields)
{
    fields.Required("buttons", _buttons);
    fields.Optional("timer", _timer);
}

void DevUIActivator::OnCreate()
{
    for (Button* button : _buttons)
        button->onClick.Add(this, [this, button] { OnButtonClick(button); });
}

void DevUIActivator::OnButtonClick(Button* button)
{
    button->SetInteractable(false);
    _checkActiveTask.Stop();
    // With three buttons, the first two presses each start a fresh wait and the third activates.
    if (++_currentCount < std::ssize(_buttons))
    {
        _checkActiveTask = StartTask(TimeOut());
        return;
    }

    DevUI::Instance()->SetIsActive(true);
    Reset();
    Log::Info("Activate DevUI");
}

Task DevUIActivator::TimeOut()
{
    co_await WaitForSeconds(_timer);
    Reset();
}

void DevUIActivator::Reset()
{
    // Entries can be empty here, as Reset also runs from OnDisable.
    for (Button* button : _buttons)
        if (button)
            button->SetInteractable(true);
    _currentCount = 0;
    _checkActiveTask = {};
}
} // namespace VELKO::DevTools
