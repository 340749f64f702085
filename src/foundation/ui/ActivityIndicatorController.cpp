/*
 * Fades a dimming image in and out on a canvas that is enabled only while the indicator is in use.
 * Launching and stopping share one sequence, and each kills the running fade first, so the latest
 * call wins.
 */
#include "foundation/ui/ActivityIndicatorController.h"

namespace VELKO
{
REGISTER_COMPONENT(ActivityIndicatorController);

namespace
{
constexpr float FadeTime = 0.5f;
constexpr float ShownAlpha = 0.4f;
} // namespace

void ActivityIndicatorController::LaunchIndicator()
{
    _fadeSequence.Kill();
    SetShown(true);
    _fadeImage->SetAlpha(0);
    _fadeSequence = Sequence(this).Append(Tweens::Fade(_fadeImage, ShownAlpha, FadeTime));
}

void ActivityIndicatorController::StopIndicator(bool immediately)
{
    // Without the kill, a launch could be hidden by the callback of an earlier stop.
    _fadeSequence.Kill();
    // The callback comes last, so canvas and image stay on until the fade ends.
    _fadeSequence = Sequence(this)
                        .Append(Tweens::Fade(_fadeImage, 0, immediately ? 0 : FadeTime))
                        .AppendCallback([this] { SetShown(false); });
}

void ActivityIndicatorController::Bind(Fields& fields)
{
    fields.Required("canvas", _canvas);
    fields.Required("fadeImage", _fadeImage);
}

void ActivityIndicatorController::SetShown(bool shown)
{
    _canvas->SetEnabled(shown);
    _fadeImage->Owner()->SetActive(shown);
}
} // namespace VELKO
