#pragma once

#include "engine/Engine.h"

namespace VELKO::DevTools
{
/// The hidden gesture that switches developer mode on: each button once, in any order, without a long pause.
class DevUIActivator : public Component
{
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override { Reset(); }

private:
    void OnButtonClick(Button* button);
    Task TimeOut();
    void Reset();

    std::vector<Ref<Button>> _buttons;
    float _timer = 1;
    int _currentCount = 0;
    TaskHandle _checkActiveTask;
};
} // namespace VELKO::DevTools
