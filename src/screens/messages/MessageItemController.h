#pragma once

#include "engine/Engine.h"

namespace VELKO::Screens
{
/// A message that switches its object on for a fixed time.
class MessageItemController : public Component
{
public:
    /// Ignored, with its callback, while the message shows.
    virtual void ShowMessage(Action callback);
    virtual void SetActive(bool active) { _mainObject->SetActive(active); }

    void Bind(Fields& fields) override;
    void OnDisable() override { _showTask.Stop(); }

protected:
    virtual void GetAnimators();
    virtual void OnAnimationEvent(const std::string& /*param*/) {}

    float _time = 2;
    TaskHandle _showTask;

private:
    Task Show(Action callback);

    Ref<GameObject> _mainObject;
    Ref<Animator> _animator;
};
} // namespace VELKO::Screens
