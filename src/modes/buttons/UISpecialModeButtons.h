#pragma once

#include "foundation/timers/BaseUITimerText.h"
#include "modes/buttons/UIBaseISpecialModeButton.h"

namespace VELKO::Modes
{
class UISpecialParisModeButton : public UIBaseISpecialModeButton
{
private:
    bool CheckActivation() override;
    void LoadSpecialLocation() override;
};

/// Also shows how long the episode still runs: in days, and on the last day as a countdown.
/// Further fields: leftDaysText, which gets the parameter COUNT; timerText.
class UISpecialZooModeButton : public UIBaseISpecialModeButton
{
public:
    void Bind(Fields& fields) override;

private:
    bool CheckActivation() override;
    void LoadSpecialLocation() override;
    void ActivateSpecialMode(bool active) override;
    void ShowSpecialInfo(bool animated) override { CheckTimer(animated); }
    void CheckTimer(bool animated);
    void SetTimer(DateTime alarmTime);
    /// Looks at the episode again when its whole days left go down by one.
    Task RecheckAt(DateTime time);

    Ref<Text> _leftDaysText;
    Ref<BaseUITimerText> _timerText;
    std::optional<DateTime> _endTime;
    TaskHandle _recheckTask;
};

class UISpecialClinicModeButton : public UIBaseISpecialModeButton
{
private:
    bool CheckActivation() override;
    void LoadSpecialLocation() override;
    void ActivateSpecialMode(bool active) override;
};
} // namespace VELKO::Modes
