/*
 * Fades the panel's canvas group to a given alpha, over half a second or at once.
 */
#include "screens/tutorial/UITutorInfoPanel.h"

namespace VELKO::Screens
{
REGISTER_COMPONENT(UITutorInfoPanel);

void UITutorInfoPanel::FadeTo(float alpha, bool animated)
{
    constexpr float FadeTime = 0.5f;
    // A fade still running would go on overwriting the alpha set below.
    _fade.Kill();
    if (animated)
        _fade = Tweens::Fade(_canvasGroup, alpha, FadeTime);
    else
        _canvasGroup->SetAlpha(alpha);
}

void UITutorInfoPanel::Bind(Fields& fields)
{
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("text", _text);
}
} // namespace VELKO::Screens
