/*
 * Plays the click sound and then a vibration whose strength is the only difference between the two
 * kinds of feedback. The overloads with a screen and a button run the plain version first, then
 * report the click to AppMetrica alone.
 */
#include "foundation/ui/ButtonFeedback.h"

#include "app/sound/SoundManager.h"
#include "app/vibration/VibrationManager.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO
{
using namespace App;

void ButtonFeedback::Light()
{
    SoundManager::PlaySound(ESound::button_click);
    VibrationManager::Play(EVibrationMode::Light);
}

void ButtonFeedback::Light(EScreenId window, EButtonId button)
{
    Light();
    Services::AnalyticsController::TrackButtonClick(window, button, EAnalyticsFlags::AppMetrica);
}

void ButtonFeedback::Medium()
{
    SoundManager::PlaySound(ESound::button_click);
    VibrationManager::Play(EVibrationMode::Medium);
}

void ButtonFeedback::Medium(EScreenId window, EButtonId button)
{
    Medium();
    Services::AnalyticsController::TrackButtonClick(window, button, EAnalyticsFlags::AppMetrica);
}
} // namespace VELKO
