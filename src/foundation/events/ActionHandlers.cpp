/*
 * Matches incoming actions against each handler's lists and calls its callback once the pattern is
 * complete. CheckAction records the payload and sends the action to Break or Action, which
 * subclasses define. A subclass fires through Invoke, and clears its own progress in Reset.
 */
#include "foundation/events/ActionHandlers.h"

namespace VELKO
{
IActionHandler::IActionHandler(Actions actions, Actions breakActions, Callback callback)
    : _actions(std::move(actions)), _breakActions(std::move(breakActions)), _callback(std::move(callback))
{
}

void IActionHandler::CheckAction(EGameAction action, const ActionData& data)
{
    _data = data;
    if (!_active)
        return;
    // Break actions are looked up first, so an action in both lists breaks.
    if (std::ranges::count(_breakActions, action) > 0)
        Break();
    else if (std::ranges::count(_actions, action) > 0)
    {
        _detectActions.push_back(action);
        Action();
    }
}

void IActionHandler::Invoke()
{
    // Set before the callback, so actions logged from inside it don't fire this handler again, and
    // a callback may make it active itself. Reset waits until afterwards, because the callback can
    // still read DetectActions.
    _active = false;
    VELKO::Invoke(_callback, *this);
    Reset();
}

void IActionHandler::Reset()
{
    _detectActions.clear();
}

DelayActionHandler::DelayActionHandler(Actions actions, Actions breakActions, float maxDelay, Callback callback)
    : IActionHandler(std::move(actions), std::move(breakActions), std::move(callback)), _maxDelay(maxDelay)
{
}

void DelayActionHandler::Reset()
{
    IActionHandler::Reset();
    _lastAction = DateTime::MinValue();
}

void DelayActionHandler::Action()
{
    CheckDelay();
    _lastAction = Clock::UtcNow();
}

void DelayActionHandler::CheckDelay()
{
    // MinValue stands for no earlier match.
    if (_maxDelay > 0 && _lastAction != DateTime::MinValue() &&
        (Clock::UtcNow() - _lastAction).TotalSeconds() > _maxDelay)
        Reset();
}

CountActionHandler::CountActionHandler(Actions actions, Actions breakActions, int needCount, float maxDelay,
                                       Callback callback)
    : DelayActionHandler(std::move(actions), std::move(breakActions), maxDelay, std::move(callback)),
      _needCount(needCount)
{
}

void CountActionHandler::Reset()
{
    DelayActionHandler::Reset();
    _count = 0;
}

void CountActionHandler::Action()
{
    // Runs before counting, because a late match calls the overridden Reset, which zeroes the
    // count. With a count of 3 and a delay of 5, matches at 0, 2 and 9 seconds leave the count at
    // 1.
    DelayActionHandler::Action();
    if (++_count >= _needCount)
        Invoke();
}
} // namespace VELKO
