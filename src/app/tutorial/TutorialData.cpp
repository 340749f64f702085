/*
 * Stores one global preference flag per tutorial step, keyed by the step's enum name, so renaming
 * an enumerator loses its saved flag. Taking a step joins the check and the finish, which lets a
 * caller show something once.
 */
#include "app/tutorial/TutorialData.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "foundation/helpers/GameConstants.h"

namespace VELKO::App
{

bool TutorialData::IsDoneTutorialStep(ETutorialStep step)
{
    return step != ETutorialStep::None &&
           PlayerPrefsManager::GetBool(EPlayerPrefsKey::ETutorialStep, EnumName(step), false, EPrefsScope::Global);
}

void TutorialData::FinishTutorialStep(ETutorialStep step)
{
    if (step == ETutorialStep::None)
        return;
    // Stored before the event goes out, so a listener that asks about this step already finds it
    // done.
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::ETutorialStep, EnumName(step), true, EPrefsScope::Global);
    onTutorComplete(step);
}

bool TutorialData::TakeTutorialStep(ETutorialStep step)
{
    if (IsDoneTutorialStep(step))
        return false;
    FinishTutorialStep(step);
    return true;
}

ETutorialStep TutorialData::GetStepByLocation(int locationIndex, int /*levelIndex*/, bool load)
{
    // Location 1 gives FirstKitchenNarrative itself and location 3 the value two above it, so
    // these enumerators must stay consecutive and in location order.
    if (load && locationIndex >= 1 && locationIndex <= GameConstants::LastLocationWithUpgrades)
        return static_cast<ETutorialStep>(ToInt(ETutorialStep::FirstKitchenNarrative) + locationIndex - 1);
    if (!load && locationIndex == GameConstants::LOCATION_SPECIAL_PARIS)
        return ETutorialStep::FirstL1001Narrative;
    if (!load && locationIndex == GameConstants::LOCATION_SPECIAL_ZOO)
        return ETutorialStep::FirstL1002Narrative;
    return ETutorialStep::None;
}
} // namespace VELKO::App
