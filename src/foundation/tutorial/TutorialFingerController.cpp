/*
 * Builds the looping gesture that leads the finger from letter to letter. Each round fades in on
 * the first letter, presses, glides through the rest, releases, fades out and rests.
 */
#include "foundation/tutorial/TutorialFingerController.h"

#include "puzzle/wheel/ILetterObject.h"

namespace VELKO
{
REGISTER_COMPONENT(TutorialFingerController);

void TutorialFingerController::Show(bool active, const Words::LetterObjects& letters, float delay, bool autoDisable,
                                    bool hideFinger)
{
    constexpr float GlideTime = 0.7f;
    if (!_fingerSprite || !_fingerTransform || letters.empty() || !letters.front())
        return;

    Show(active);
    _fingerSprite->SetAlpha(0);
    _fingerSprite->SetEnabled(!hideFinger);
    _fingerSprite->Owner()->SetLocalScale(1);
    _fingerTransform->SetPosition(active ? letters.front()->WorldPosition() : Vec2(0));
    if (!active)
        return;

    _sequence = Sequence(this).Append(Tweens::Fade(_fingerSprite, 1, FadeTime));
    AppendPress(_zoomByClick);
    // Starts at 1 because the finger already stands on the first letter; letters that are gone are
    // passed over. With three letters and a press, a round takes 0.4 + 0.25 + 2 * 0.7 + 0.25 + 0.4
    // + 0.5 = 3.2 seconds.
    for (std::size_t i = 1; i < letters.size(); ++i)
        if (letters[i])
            _sequence.Append(Tweens::Move(_fingerTransform, letters[i]->WorldPosition(), GlideTime));
    AppendPress(1);
    _sequence.Append(HideTweener()).AppendInterval(RestTime).SetDelay(delay).SetLoops(Tween::Forever);
    // HideFinger kills the endless loop after its first round.
    if (autoDisable)
        _sequence.OnLoop([this] { HideFinger(false); });
}
} // namespace VELKO
