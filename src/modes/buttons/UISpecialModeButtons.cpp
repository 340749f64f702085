/*
 * Decides for three event buttons when their event can be played and how a click enters it. The
 * base class calls CheckActivation, passes the result to ActivateSpecialMode and, if it is true,
 * goes on to ShowSpecialInfo, which the zoo button uses to start its timer. The zoo and clinic
 * buttons enter through EnterOrAsk, and when found inactive they subscribe to their controller's
 * status event to be checked again.
 */
#include "modes/buttons/UISpecialModeButtons.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "modes/events/SpecialClinicModeController.h"
#include "modes/events/SpecialParisModeController.h"
#include "modes/events/SpecialZooModeController.h"
#include "modes/lives/SpecialModeLivesController.h"
#include "screens/menu/MenuUIManager.h"

namespace VELKO::Modes
{
using namespace App;
using Screens::MenuUIManager;

REGISTER_COMPONENT(UISpecialParisModeButton);
REGISTER_COMPONENT(UISpecialZooModeButton);
REGISTER_COMPONENT(UISpecialClinicModeButton);

namespace
{
/// A player who has not accepted the event's invitation is asked again.
template <class EventController>
void EnterOrAsk(EPlayerPrefsKey acceptedKey)
{
    // A button keeps its face until the next check, so completion is tested once more at the
    // click.
    if (EventController::IsComplete())
        return;
    if (PlayerPrefsManager::GetBool(acceptedKey, false, EPrefsScope::Global))
        EventController::LoadLocation();
    else
        EventController::ShowNarrativeForStart(false, false, false);
}
} // namespace

bool UISpecialParisModeButton::CheckActivation()
{
    return SpecialParisModeController::IsAvailable() && !SpecialParisModeController::IsComplete();
}

void UISpecialParisModeButton::LoadSpecialLocation()
{
    if (SpecialParisModeController::IsComplete())
        return;
    // With only upgrades left there is no level to play, so neither the level nor the lives are
    // checked. Otherwise the lives are asked about only after the level test has passed.
    if (SpecialParisModeController::AvailableOnlyUpgrades() ||
        (SpecialParisModeController::CanLoadLevel(true, false) &&
         SpecialModeLivesController::CanLoadLevel(true, MenuUIManager::PlaySpecialParisLevel)))
        MenuUIManager::PlaySpecialParisLevel();
}

void UISpecialZooModeButton::Bind(Fields& fields)
{
    UIBaseISpecialModeButton::Bind(fields);
    fields.Required("leftDaysText", _leftDaysText);
    fields.Required("timerText", _timerText);
}

bool UISpecialZooModeButton::CheckActivation()
{
    // The end time is refreshed here because CheckTimer reads it later in the same activation;
    // this method has to run before ShowSpecialInfo.
    _endTime = SpecialZooModeController::EndTime();
    return SpecialZooModeController::IsActive() && !SpecialZooModeController::IsComplete();
}

void UISpecialZooModeButton::LoadSpecialLocation()
{
    EnterOrAsk<SpecialZooModeController>(EPlayerPrefsKey::special_zoo_activate);
}

void UISpecialZooModeButton::ActivateSpecialMode(bool active)
{
    // A wait from an earlier activation ends here; SetTimer starts a new one if whole days are
    // still left.
    _recheckTask.Stop();
    UIBaseISpecialModeButton::ActivateSpecialMode(active);
    if (!active)
        SpecialZooModeController::onChangeStatus.Add(this, &UISpecialZooModeButton::OnModeChangeStatus);
}

void UISpecialZooModeButton::CheckTimer(bool animated)
{
    if (!_endTime || *_endTime <= Clock::UtcNow())
        return Hide(animated);
    SetTimer(*_endTime);
    Show(animated);
}

void UISpecialZooModeButton::SetTimer(DateTime alarmTime)
{
    const int days = (alarmTime - Clock::UtcNow()).Days();
    _leftDaysText->Owner()->SetActive(days > 0);
    // On the last day the day label is off and the countdown runs. At its end CheckTimer finds the
    // end time reached and hides the button.
    if (days <= 0)
        return _timerText->StartTimer(alarmTime, true, [this] { CheckTimer(true); });
    _leftDaysText->SetParameter("COUNT", days);
    _timerText->StopTimer();
    _recheckTask.Stop();
    // The wait lasts until the count of whole days drops. With 2 days and 5 hours left, days is 2
    // and the recheck comes in 5 hours, when the count becomes 1. CheckTimer then leads back here
    // for the next day, until the countdown takes over.
    _recheckTask = StartTask(RecheckAt(alarmTime - TimeSpan::FromDays(days)));
}

Task UISpecialZooModeButton::RecheckAt(DateTime time)
{
    // Only once past it: at the moment itself the button still counts the same days.
    co_await WaitUntil([&time] { return Clock::UtcNow() > time; });
    // The episode may have ended meanwhile, or a clock put forward may have passed its end.
    if (CheckActivation())
        CheckTimer(true);
    else
        OnModeChangeStatus(false);
}

bool UISpecialClinicModeButton::CheckActivation()
{
    return SpecialClinicModeController::IsActive() && !SpecialClinicModeController::IsComplete();
}

void UISpecialClinicModeButton::LoadSpecialLocation()
{
    EnterOrAsk<SpecialClinicModeController>(EPlayerPrefsKey::special_clinic_activate);
}

void UISpecialClinicModeButton::ActivateSpecialMode(bool active)
{
    UIBaseISpecialModeButton::ActivateSpecialMode(active);
    // StartMode raises this event when the clinic opens, which lets a hidden button appear without
    // a new visit to the screen.
    if (!active)
        SpecialClinicModeController::onChangeStatus.Add(this, &UISpecialClinicModeButton::OnModeChangeStatus);
}
} // namespace VELKO::Modes
