/*
 * Passes a tab's clicks on and pulses its highlight with one tween, which DisableBlinking() kills
 * before another may start.
 */
#include "story/diary/DiaryTabButton.h"

namespace VELKO::Story
{
REGISTER_COMPONENT(DiaryTabButton);

namespace
{
constexpr float BlinkTime = 1;
constexpr float FadeOutTime = 0.25f;
} // namespace

void DiaryTabButton::Bind(Fields& fields)
{
    fields.Required("button", _button);
    fields.Required("blinkImage", _blinkImage);
    fields.Optional("maxBlinkFade", _maxBlinkFade);
}

void DiaryTabButton::OnCreate()
{
    _button->onClick.Add(this, [this] { onClick(); });
    DisableBlinking(false);
}

void DiaryTabButton::EnableBlinking()
{
    // Starts again from a clear image, so a second call restarts the pulse instead of adding one.
    DisableBlinking(false);
    _blinkImage->SetEnabled(true);
    _blink = Tweens::Fade(_blinkImage, _maxBlinkFade, BlinkTime).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void DiaryTabButton::DisableBlinking(bool animated)
{
    // The endless pulse must end first, or it would go on changing the alpha during the fade.
    _blink.Kill();
    if (animated)
        _blink = Tweens::Fade(_blinkImage, 0, FadeOutTime).OnComplete([this] { HideHighlight(); });
    else
        HideHighlight();
}

void DiaryTabButton::HideHighlight()
{
    _blinkImage->SetEnabled(false);
    _blinkImage->SetColor({1, 1, 1, 0});
}
} // namespace VELKO::Story
