/*
 * Fades a line of text in, holds it, fades it out, then turns the panel off and restores the rest
 * colour. _showSequence carries the timing, and a new message kills the old sequence, so an
 * earlier one cannot hide the newer text.
 */
#include "board/hud/UIGameInfoMessageContainer.h"

namespace VELKO::Board
{
REGISTER_COMPONENT(UIGameInfoMessageContainer);

namespace
{
constexpr float FadeTime = 0.5f;
}

void UIGameInfoMessageContainer::Bind(Fields& fields)
{
    fields.Required("panel", _panel);
    fields.Required("mainCanvasGroup", _mainCanvasGroup);
    fields.Required("backImage", _backImage);
    fields.Required("messageText", _messageText);
    fields.Optional("restColor", _restColor);
}

void UIGameInfoMessageContainer::Show(const std::string& text, float time)
{
    if (text.empty())
        return Hide();
    _messageText->SetText(text);
    _showSequence.Kill();
    _panel->SetActive(true);
    Layout::Rebuild(_panel);
    _mainCanvasGroup->SetAlpha(0);
    // `time` counts from the start of the sequence, not from the end of the fade-in. With 2, the
    // text is fully visible from 0.5 to 2 seconds and the panel goes off at 2.5.
    _showSequence = Sequence(this)
                        .Append(Tweens::Fade(_mainCanvasGroup, 1, FadeTime))
                        .Insert(time, Tweens::Fade(_mainCanvasGroup, 0, FadeTime))
                        .OnComplete([this] { Hide(); });
}

void UIGameInfoMessageContainer::Hide()
{
    // Leaving early also keeps a colour that was set while the panel was off, ready for the next
    // Show.
    if (!_panel->ActiveSelf())
        return;
    _showSequence.Kill();
    Log::Info("UIGameInfoMessageContainer -> Hide");
    SetColor(_restColor);
    _panel->SetActive(false);
}

void UIGameInfoMessageContainer::SetColor(Color color)
{
    _backImage->SetColor(color);
}
} // namespace VELKO::Board
