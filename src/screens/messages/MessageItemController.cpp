/*
 * Shows a message object for a fixed time and then calls back; _showTask doubles as the mark that
 * a message is running.
 */
#include "screens/messages/MessageItemController.h"

#include "foundation/tasks/CoroutineExecutor.h"

namespace VELKO::Screens
{
REGISTER_COMPONENT(MessageItemController);

void MessageItemController::ShowMessage(Action callback)
{
    if (!_showTask)
        _showTask = CoroutineExecutor::LocalExecute(Show(std::move(callback)), this);
}

Task MessageItemController::Show(Action callback)
{
    _mainObject->SetActive(true);
    co_await NextFrame();
    GetAnimators();
    if (!_mainObject->Children().empty())
        _mainObject->Children().front()->SetLocalScale(1);
    co_await WaitForSeconds(_time);
    // Cleared before the object goes off, because OnDisable stops whatever task the handle holds,
    // which would be this one, and the callback would be lost. It also lets the callback show the
    // message again.
    _showTask = {};
    _mainObject->SetActive(false);
    Invoke(callback);
}

void MessageItemController::GetAnimators()
{
    if (!_animator)
        _animator = Owner()->GetComponentInChildren<Animator>(true);
    if (_animator)
        _animator->onEvent.Add(this, &MessageItemController::OnAnimationEvent);
}

void MessageItemController::Bind(Fields& fields)
{
    _mainObject = Owner();
    fields.Optional("mainObject", _mainObject);
    fields.Optional("animator", _animator);
    fields.Optional("time", _time);
}
} // namespace VELKO::Screens
