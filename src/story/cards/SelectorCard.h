#pragma once

#include "engine/Engine.h"

namespace VELKO::Story
{
/// A card that the present box throws out. Its animator has the bools "open", "selected" and "has_selected", the
/// triggers "show" and "fly", and the states "Back" and "Face".
class SelectorCard : public Component
{
public:
    void ResetAnimations();
    /// Jumps out of `from` while it grows.
    void Play(const GameObject* from, const GameObject* target, bool open);
    void Rotate(bool open);
    /// Jumps to a target on any canvas; with `scale` it shrinks away there.
    void Hide(const GameObject* target, float delay, bool scale, Action callback);
    void SetSelected(bool selected);
    void SetHasSelected();
    bool IsOpen() const;
    /// A second card that lies where this one does and shows the same.
    SelectorCard* Clone() const;

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { ResetAnimations(); }

protected:
    /// Puts the card back into the box.
    void Initialize(Action clickCallback);
    virtual void TrackClick() const = 0;

    Ref<Image> _icon;

private:
    Animator& AwakeAnimator();
    Tween JumpTo(const GameObject* target);
    void OnClick();

    Ref<Button> _button;
    Ref<Animator> _animator;
    float _jumpTime = 0.5f;
    float _jumpPower = 0.5f;
    float _scaleDelay = 0.05f;
    float _selectedScale = 1.1f;
    float _selectedTime = 0.25f;
    Action _clickCallback;
};
} // namespace VELKO::Story
