#pragma once

#include "engine/Engine.h"

namespace VELKO
{
/// An on and off switch that keeps no state: its owner passes it in. Fields: button, toggleImage (the mark of "on").
class SettingsToggleUI : public Component
{
public:
    void SetStatus(bool status, bool animated);
    void SetClickCallback(Action callback) { _clickCallback = std::move(callback); }

    void Bind(Fields& fields) override;
    void OnCreate() override;

protected:
    virtual void OnButtonClick() { Invoke(_clickCallback); }

private:
    Ref<Button> _button;
    Ref<GameObject> _toggleImage;
    float _elsatic = 1;
    int _vibro = 10;
    float _tScale = 0.1f;
    float _tpunch = 0.1f;
    float _strength = 0.2f;
    Action _clickCallback;
    Sequence _sequence;
};
} // namespace VELKO
