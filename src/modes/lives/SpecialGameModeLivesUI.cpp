/*
 * Shows the lives of the special modes with either a countdown to the next life or the label for
 * full lives. CheckLives updates the controller, writes the number and starts the countdown, whose
 * end calls CheckLives again, so the display renews itself while lives are still due. The same
 * component also flies an icon to a target and reports when it is done.
 */
#include "modes/lives/SpecialGameModeLivesUI.h"

#include "app/root/ApplicationController.h"
#include "foundation/ui/ButtonFeedback.h"
#include "levels/managers/LevelsManager.h"
#include "modes/events/SpecialGameModeController.h"
#include "modes/lives/SpecialModeLivesController.h"
#include "monetization/shop/UIShopScreen.h"

namespace VELKO::Modes
{
REGISTER_COMPONENT(SpecialGameModeLivesUI);

namespace
{
constexpr float FlightTime = 1;
constexpr float RestAfterFlight = 0.5f;
} // namespace

void SpecialGameModeLivesUI::Bind(Fields& fields)
{
    fields.Required("livesText", _livesText);
    fields.Required("livesFullText", _livesFullText);
    fields.Required("livesTimerText", _livesTimerText);
    fields.Required("button", _button);
    fields.Required("animIcon", _animIconTransform);
    fields.Optional("showOnSpecialModes", _showOnSpecialModes);
}

void SpecialGameModeLivesUI::OnCreate()
{
    // Without a manager or a current level the object keeps the active state it had.
    const Levels::LevelsManager* manager = App::ApplicationController::CurrentLevelsManager();
    // The equality covers both settings: with the flag true the object shows in special locations,
    // and with it false in the others.
    if (manager && manager->CurrentLevel())
        Owner()->SetActive(Levels::IsSpecialLocation(manager->CurrentLocationType()) == _showOnSpecialModes);
}

void SpecialGameModeLivesUI::Start()
{
    SpecialModeLivesController::onChangeLivesCount.Add(this, &SpecialGameModeLivesUI::OnChangeLivesCount);
    _button->onClick.Add(this, &SpecialGameModeLivesUI::OnButtonClick);
}

void SpecialGameModeLivesUI::CheckActive()
{
    const bool isNeeded = SpecialGameModeController::HasActiveAnySpecialMode();
    // The object is activated before CheckLives, because StartTimer does nothing on an inactive
    // one.
    Owner()->SetActive(isNeeded);
    if (isNeeded)
        CheckLives();
}

void SpecialGameModeLivesUI::CheckLives()
{
    // The controller is brought up to date first, since the number and the next life time are read
    // from it below.
    SpecialModeLivesController::UpdateLiveTime();
    _livesText->SetNumber(SpecialModeLivesController::Lives());
    StartTimer();
}

void SpecialGameModeLivesUI::StartTimer()
{
    // Stopping first turns the label for full lives on. If no life is due in the future, the early
    // return leaves it showing.
    StopTimer();
    const DateTime nextLife = SpecialModeLivesController::NextLiveTime();
    if (nextLife <= Clock::UtcNow() || !Owner()->ActiveInHierarchy())
        return;
    _livesFullText->SetEnabled(false);
    // When the time is reached, CheckLives counts again and starts the next countdown if another
    // life is due.
    _livesTimerText->StartTimer(nextLife, true, [this] { CheckLives(); });
}

void SpecialGameModeLivesUI::StopTimer()
{
    _livesFullText->SetEnabled(true);
    _livesTimerText->StopTimer();
}

void SpecialGameModeLivesUI::OnButtonClick()
{
    ButtonFeedback::Light();
    Shop::UIShopScreen::Instance()->Show(Shop::EShopPage::SpecialLives);
}

void SpecialGameModeLivesUI::FlyTo(const GameObject* target, Action callback)
{
    // An inactive object plays no flight, but the callback still runs, at once, so the caller can
    // go on.
    if (!Owner()->ActiveInHierarchy())
        return Invoke(callback);

    // A flight still under way is dropped, and the icon is put back at its start before the new
    // one begins.
    _flySequence.Kill();
    _animIconTransform->SetLocalPosition(Vec2(0));
    _animIconTransform->SetActive(true);
    _flySequence = Sequence(this)
                       .Append(Tweens::Move(_animIconTransform, target->Position(), FlightTime).SetEase(Ease::Linear))
                       .AppendInterval(RestAfterFlight)
                       .OnComplete(
                           [this, callback]
                           {
                               // The icon is hidden and put back before the callback, which runs
                               // about 1.5 s after the start: 1 s of flight and 0.5 s of rest.
                               _animIconTransform->SetActive(false);
                               _animIconTransform->SetLocalPosition(Vec2(0));
                               Invoke(callback);
                           });
}
} // namespace VELKO::Modes
