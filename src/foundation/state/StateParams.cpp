/*
 * Matches game actions against the two that a flag knows, and keeps the count behind nested flags.
 */
#include "foundation/state/StateParams.h"

#include "foundation/state/GameStateController.h"

namespace VELKO
{
IStateParam::IStateParam(std::string id, EGameAction activeAction, EGameAction inactiveAction, Action changeCallback)
    : _id(std::move(id)), _activeAction(activeAction), _inactiveAction(inactiveAction),
      _changeCallback(std::move(changeCallback))
{
}

void IStateParam::EventHandler(EGameAction action)
{
    if (action == _activeAction)
        OnActiveAction();
    else if (action == _inactiveAction)
        OnInactiveAction();
}

void IStateParam::LogChange() const
{
    if (GameStateController::EnableLogs)
        Log::Info("GameState -> {} -> {}", _id, IsActive() ? "True" : "False");
}

void IntParam::OnActiveAction()
{
    // Two openings and two closings give 1, 2, 1, 0. SetValue runs at the first and the last step
    // only, to notify, as the number is stored already.
    if (++_value == 1)
        SetValue(1);
}

void IntParam::OnInactiveAction()
{
    // A closing at 0 is ignored, such as one that arrives after a reset has cleared the count.
    if (_value != 0 && --_value == 0)
        SetValue(0);
}
} // namespace VELKO
