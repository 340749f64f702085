#pragma once

#include "foundation/singletons/SceneSingleton.h"

namespace VELKO::Screens
{
/// The cover that hides the screen, and stops input, while scenes or large screens change. It lasts for the run.
class FadeScreenController : public SceneSingleton<FadeScreenController>
{
public:
    static constexpr float DEFAULT_FADE_LENGTH = 0.5f;

    /// With `manualFadeout` the callback runs when the screen is covered, and it stays so. Otherwise the cover
    /// clears again by itself and the callback runs after that.
    void FadeIn(float fadeLength, bool manualFadeout, Action callback = nullptr);
    /// With `tapsWhenFaint`, for a screen beneath that is already still, taps go through once the cover is faint.
    void FadeOut(float fadeLength = DEFAULT_FADE_LENGTH, float delay = 0, Action callback = nullptr,
                 bool tapsWhenFaint = false);
    void StopFade();

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void CompleteFade();

    Ref<Canvas> _canvas;
    Ref<Graphic> _fadeImage;
    Color _color = Color::Black();
    Sequence _sequence;
};
} // namespace VELKO::Screens
