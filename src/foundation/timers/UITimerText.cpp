/*
 * Registers the countdown labels and finds the Text they write to.
 */
#include "foundation/timers/UITimerText.h"

namespace VELKO
{
REGISTER_COMPONENT(UITimerText);
REGISTER_COMPONENT(TMP_TimerText);
REGISTER_COMPONENT(UITimerSecondsText);

void UITimerText::Bind(Fields& fields)
{
    BaseUITimerText::Bind(fields);
    _timerText = GetComponent<Text>();
    // The field may replace the object's own Text, and must be given when there is none.
    if (_timerText)
        fields.Optional("timerText", _timerText);
    else
        fields.Required("timerText", _timerText);
}
} // namespace VELKO
