/*
 * Switches a button's animation and its count badge on and off. The animator is enabled when the
 * button becomes active, and the "finish" event disables it again once ShowLines is false. Clicks
 * go to the stored callback.
 */
#include "board/hints/UISwipeToLocationButton.h"

namespace VELKO::Board
{
REGISTER_COMPONENT(UISwipeToLocationButton);

namespace
{
constexpr std::string_view ShowLines = "ShowLines";
}

void UISwipeToLocationButton::SetActive(bool active)
{
    _animator->SetBool(ShowLines, active);
    if (!active)
        _notificationRectTransform->SetActive(false);
    else if (!_animator->IsEnabled())
    {
        _animator->SetEnabled(true);
        _animator->Play("Play", 0);
    }
}

void UISwipeToLocationButton::SetActive(int count)
{
    // The bool overload hides the badge for a count of 0 but does not show it for a positive one,
    // so the next line is needed.
    SetActive(count > 0);
    _notificationRectTransform->SetActive(count > 0);
    _notificationText->SetNumber(count);
}

void UISwipeToLocationButton::OnAnimatorEventReceiver(const std::string& name)
{
    // ShowLines is read again because the button may have been switched back on before the event
    // arrives; the animator must then keep running.
    if (name == "finish" && !_animator->GetBool(ShowLines))
        _animator->SetEnabled(false);
}

void UISwipeToLocationButton::Bind(Fields& fields)
{
    fields.Required("button", _button);
    fields.Required("animator", _animator);
    fields.Required("notification", _notificationRectTransform);
    fields.Required("notificationText", _notificationText);
}

void UISwipeToLocationButton::OnCreate()
{
    _animator->SetEnabled(_animator->GetBool(ShowLines));
    _animator->onEvent.Add(this, &UISwipeToLocationButton::OnAnimatorEventReceiver);
    _button->onClick.Add(this, [this] { Invoke(_clickCallback); });
}
} // namespace VELKO::Board
