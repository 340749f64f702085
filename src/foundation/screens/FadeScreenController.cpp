#include "foundation/screens/FadeScreenController.h"

namespace VELKO::Screens
{
REGISTER_COMPONENT(FadeScreenController);

void FadeScreenController::FadeIn(float fadeLength, bool manualFadeout, Action callback)
{
    _sequence.Kill();
    _fadeImage->SetRaycastTarget(true);
    _canvas->SetEnabled(true);
    _sequence = Sequence(this).Append(Tweens::Tint(_fadeImage, _color, fadeLength));
    _sequence.OnComplete(
        [=, this]
        {
            if (manualFadeout)
                Invoke(callback);
            else
                FadeOut(fadeLength, 0, callback);
        });
}

void FadeScreenController::FadeOut(float fadeLength, float delay, Action callback)
{
    CompleteFade();
    _sequence = Sequence(this).AppendInterval(delay).Append(Tweens::Tint(_fadeImage, _color.WithAlpha(0), fadeLength));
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
    std::exchange(_sequence, {}).Kill(true);
}
} // namespace VELKO::Screens
