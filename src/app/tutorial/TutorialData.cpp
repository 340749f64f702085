#include "app/tutorial/TutorialData.h"

#include "app/preferences/PlayerPrefsManager.h"

namespace VELKO::App
{
namespace
{
constexpr int LastStoryLocation = 10;
constexpr int ParisLocation = 1001;
constexpr int ZooLocation = 1002;
} // namespace

bool TutorialData::IsDoneTutorialStep(ETutorialStep step)
{
    return step != ETutorialStep::None &&
           PlayerPrefsManager::GetBool(EPlayerPrefsKey::ETutorialStep, EnumName(step), false, EPrefsScope::Global);
}

void TutorialData::FinishTutorialStep(ETutorialStep step)
{
    if (step == ETutorialStep::None)
        return;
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
    if (load && locationIndex >= 1 && locationIndex <= LastStoryLocation)
        return static_cast<ETutorialStep>(ToInt(ETutorialStep::FirstKitchenNarrative) + locationIndex - 1);
    if (!load && locationIndex == ParisLocation)
        return ETutorialStep::FirstL1001Narrative;
    if (!load && locationIndex == ZooLocation)
        return ETutorialStep::FirstL1002Narrative;
    return ETutorialStep::None;
}
} // namespace VELKO::App
