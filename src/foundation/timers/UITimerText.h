#pragma once

#include "foundation/timers/BaseUITimerText.h"

namespace VELKO
{
/// A countdown on a Text. Field: timerText, by default the own object's.
class UITimerText : public BaseUITimerText
{
public:
    void Bind(Fields& fields) override;

protected:
    void SetVisible(bool visible) override { _timerText->SetEnabled(visible); }
    void SetTimerText(const std::string& text) override { _timerText->SetText(text); }

    Ref<Text> _timerText;
};

/// The countdown for a label that takes tags.
// NOLINTNEXTLINE(readability-identifier-naming): the templates and the rest of the game know it by this name.
class TMP_TimerText : public UITimerText
{
public:
    void OnCreate() override { _timerText->SetRichText(true); }
};

/// Shows the seconds that are left, rounded.
class UITimerSecondsText : public UITimerText
{
protected:
    void ShowRemaining(TimeSpan remaining) override { _timerText->SetNumber(std::llround(remaining.TotalSeconds())); }
};
} // namespace VELKO
