/*
 * Animates one card in two ways: its animator turns and highlights it, while tweens move and scale
 * its owner. The "finish" event switches the animator off, so Rotate, Hide and the setters wake it
 * before they change a parameter. A derived class passes the click callback to Initialize and
 * supplies the tracking that runs before it.
 */
#include "story/cards/SelectorCard.h"

#include "app/vibration/VibrationManager.h"

namespace VELKO::Story
{
namespace
{
constexpr float CanvasUnitsPerWorldUnit = 100;
}

void SelectorCard::Bind(Fields& fields)
{
    fields.Required("icon", _icon);
    fields.Required("button", _button);
    fields.Required("animator", _animator);
    fields.Optional("jumpTime", _jumpTime);
    fields.Optional("jumpPower", _jumpPower);
    fields.Optional("scaleDelay", _scaleDelay);
    fields.Optional("selectedScale", _selectedScale);
    fields.Optional("selectedTime", _selectedTime);
}

void SelectorCard::OnCreate()
{
    _button->onClick.Add(this, &SelectorCard::OnClick);
    _animator->onEvent.Add(this,
                           [this](const std::string& text)
                           {
                               if (text == "finish")
                                   _animator->SetEnabled(false);
                           });
}

void SelectorCard::Initialize(Action clickCallback)
{
    _clickCallback = std::move(clickCallback);
    // Sequences are bound to this component and the scale tween of SetSelected to the owner, so
    // both have to be killed.
    Tweens::Kill(this);
    Tweens::Kill(Owner());
    Owner()->SetLocalPosition(Vec2(0));
    Owner()->SetRotation(0);
    Owner()->SetLocalScale(0);
    Owner()->SetActive(true);
}

Animator& SelectorCard::AwakeAnimator()
{
    _animator->SetEnabled(true);
    return *_animator;
}

void SelectorCard::ResetAnimations()
{
    Animator& animator = AwakeAnimator();
    // A trigger that was set but not yet consumed would otherwise fire from the fresh "Back"
    // state.
    for (const char* trigger : {"fly", "show"})
        animator.ResetTrigger(trigger);
    for (const char* flag : {"has_selected", "selected", "open"})
        animator.SetBool(flag, false);
    animator.Play("Back");
}

Tween SelectorCard::JumpTo(const GameObject* target)
{
    // The canvas scale is worked in: a power of 0.5 makes 50 canvas units, which under a parent
    // scale of 0.02 is a height of 1.
    const float height = _jumpPower * CanvasUnitsPerWorldUnit * Owner()->Parent()->LossyScale().y;
    return Tweens::Jump(Owner(), Canvas::ScreenToWorld(Owner(), Canvas::ScreenPosition(target)), height, 1, _jumpTime);
}

void SelectorCard::Play(const GameObject* from, const GameObject* target, bool open)
{
    Rotate(open);
    Owner()->SetPosition(from->Position());
    Owner()->SetLocalScale(0);
    // By default the jump lasts 0.5 and the growth 0.45, so the card reaches full size just before
    // it lands.
    Sequence(this).Append(JumpTo(target)).Join(Tweens::Scale(Owner(), 1, _jumpTime - _scaleDelay));
}

void SelectorCard::Rotate(bool open)
{
    AwakeAnimator().SetBool("open", open);
    _animator->SetTrigger("show");
}

void SelectorCard::Hide(const GameObject* target, float delay, bool scale, Action callback)
{
    AwakeAnimator().SetTrigger("fly");
    _animator->SetBool("selected", false);
    Sequence flight(this);
    flight.AppendInterval(delay).Append(JumpTo(target));
    // Appended, not joined: with the defaults and no delay the callback comes at 0.95 with scaling
    // and at 0.5 without.
    if (scale)
        flight.Append(Tweens::Scale(Owner(), 0, _jumpTime - _scaleDelay));
    flight.OnComplete(std::move(callback));
}

void SelectorCard::SetSelected(bool selected)
{
    AwakeAnimator().SetBool("selected", selected);
    Tweens::Kill(Owner());
    Tweens::Scale(Owner(), selected ? _selectedScale : 1, _selectedTime);
}

void SelectorCard::SetHasSelected()
{
    AwakeAnimator().SetBool("has_selected", true);
}

bool SelectorCard::IsOpen() const
{
    return _animator->GetBool("open");
}

SelectorCard* SelectorCard::Clone() const
{
    // The copy is made from the owner's source, so what changed at run time is carried over by
    // hand. The click callback is not, and the caller has to destroy the copy.
    GameObject* object = Instantiate(Owner()->Source(), Owner()->Parent());
    object->SetName("FlyingCard");
    object->SetActive(true);
    object->SetLocalPosition(Owner()->LocalPosition());
    object->SetRotation(Owner()->Rotation());
    object->SetLocalScale(Owner()->LocalScale());

    auto* copy = object->GetComponent<SelectorCard>();
    copy->_icon->SetSprite(_icon->GetSprite());
    copy->_icon->SetEnabled(_icon->IsEnabled());
    // Bool and state are set together, so IsOpen of the copy agrees with the side it shows.
    copy->_animator->SetBool("open", IsOpen());
    copy->_animator->Play(IsOpen() ? "Face" : "Back");
    return copy;
}

void SelectorCard::OnClick()
{
    App::VibrationManager::Play(App::EVibrationMode::Light);
    TrackClick();
    Invoke(_clickCallback);
}
} // namespace VELKO::Story
