#pragma once

#include "foundation/timers/BaseUITimerText.h"

namespace VELKO::Modes
{
/// The lives widget: the count, the time to the next life and a way into the shop. It shows while any event is on.
///
/// Fields: livesText, livesFullText, livesTimerText, button, animIcon; showOnSpecialModes picks whether it belongs
/// to the event locations or to all others.
class SpecialGameModeLivesUI : public Component
{
public:
    void CheckActive();
    /// Flies a life to the target. A hidden widget calls back at once.
    void FlyTo(const GameObject* target, Action callback);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void OnEnable() override { CheckActive(); }
    void OnDisable() override { StopTimer(); }

private:
    void CheckLives();
    void OnChangeLivesCount(int) { CheckLives(); }
    void StartTimer();
    void StopTimer();
    void OnButtonClick();

    Ref<Text> _livesText;
    Ref<Text> _livesFullText;
    Ref<BaseUITimerText> _livesTimerText;
    Ref<Button> _button;
    bool _showOnSpecialModes = false;
    Ref<GameObject> _animIconTransform;
    Sequence _flySequence;
};
} // namespace VELKO::Modes
