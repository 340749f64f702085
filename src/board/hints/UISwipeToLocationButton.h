#pragma once

#include "engine/Engine.h"

namespace VELKO::Board
{
/// The way from the level to the location. It beckons while the player can afford upgrades, and shows how many.
class UISwipeToLocationButton : public Component
{
public:
    void SetAction(Action callback) { _clickCallback = std::move(callback); }
    void SetActive(bool active);
    void SetActive(int count);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnAnimatorEventReceiver(const std::string& name);

    Ref<Button> _button;
    Ref<Animator> _animator;
    Ref<GameObject> _notificationRectTransform;
    Ref<Text> _notificationText;
    Action _clickCallback;
};
} // namespace VELKO::Board
