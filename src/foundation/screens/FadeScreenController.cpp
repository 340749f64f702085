/*
 * Covers and uncovers the screen by tinting one image, with a single sequence shared by both
 * directions. FadeIn enables the canvas and blocks taps before the tint starts, then either stays
 * covered or hands over to FadeOut. The end of FadeOut gives input back, disables the canvas and
 * only then runs the callback.
 */
#include "foundation/screens/FadeScreenController.h"

namespace VELKO::Screens
{
REGISTER_COMPONENT(FadeScreenController);

void FadeScreenController::FadeIn(float fadeLength, bool manualFadeout, Action callback)
{
    // Dropped without completing, so the callback of an interrupted fade does not run.
    _sequence.Kill();
    _fadeImage->SetRaycastTarget(true);
    _canvas->SetEnabled(true);
    _sequence = Sequence(this).Append(Tweens::Tint(_fadeImage, _color, fadeLength));
    _sequence.OnComplete(
        [=, this]
        {
            // When the cover clears by itself, the same length is used twice: with 0.5 the
            // callback comes after 1 second.
            if (manualFadeout)
                Invoke(callback);
            else
                FadeOut(fadeLength, 0, callback);
        });
}

namespace
{
/// A cover this faint no longer hides the screen beneath, so a tap on it is meant for what shows.
constexpr float FaintAlpha = 0.1f;
} // namespace

void FadeScreenController::FadeOut(float fadeLength, float delay, Action callback, bool tapsWhenFaint)
{
    CompleteFade();
    Tween clearing = Tweens::Tint(_fadeImage, _color.WithAlpha(0), fadeLength);
    // With a callback, taps stay blocked until the very end, whatever the flag says.
    if (tapsWhenFaint && !callback)
        clearing.OnUpdate(
            [this]
            {
                if (_fadeImage->Alpha() <= FaintAlpha)
                    _fadeImage->SetRaycastTarget(false);
            });
    _sequence = Sequence(this).AppendInterval(delay).Append(clearing);
    _sequence.OnComplete(
        [this, callback]
        {
            _fadeImage->SetRaycastTarget(false);
            _canvas->SetEnabled(false);
            Invoke(callback);
        });
}

void FadeScreenController::StopFade()
{
    CompleteFade();
    _canvas->SetEnabled(false);
    _fadeImage->SetColor(_color.WithAlpha(0));
}

void FadeScreenController::Bind(Fields& fields)
{
    fields.Required("canvas", _canvas);
    fields.Required("fadeImage", _fadeImage);
    fields.Optional("color", _color);
}

void FadeScreenController::OnCreate()
{
    SceneSingleton::OnCreate();
    if (IsInstance())
        SetDontDestroy();
}

void FadeScreenController::CompleteFade()
{
    // The member is emptied before the kill, because completing may run a callback that starts
    // another fade and stores it in the same member.
    std::exchange(_sequence, {}).Kill(true);
}
} // namespace VELKO::Screens
