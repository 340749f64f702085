/*
 * Decides whether Paris is open to the player, invites them once, and holds back later story
 * locations until Paris is complete or a certificate is stored. The state lives in global
 * preferences, so the static methods work without an instance. IsAvailable is more than a query:
 * its first success is written down and opens the location, and the invitation and level checks go
 * through it. The certificate is one flag, set by a purchase or by completing Paris.
 */
#include "modes/events/SpecialParisModeController.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/tutorial/TutorialData.h"
#include "levels/model/LevelItemExtensions.h"
#include "modes/events/EventLocation.h"
#include "screens/menu/MenuUIManager.h"
#include "story/clothes/ClothesController.h"
#include "story/narrative/NarrativeController.h"

namespace VELKO::Modes
{
using namespace App;
using namespace Levels;

namespace
{
constexpr ELocationType Paris = ELocationType::Special_Paris;
constexpr ETutorialStep InvitationStep = ETutorialStep::Narrative_SpecialMode_Activate;

bool IsWardrobeComplete()
{
    const auto clothes = Story::ClothesController::Instance();
    return clothes && clothes->IsComplete();
}

bool HasReachedParisLevel()
{
    const std::string level =
        PlayerPrefsManager::GetString(EPlayerPrefsKey::last_saved_level, "1_1", EPrefsScope::Language);
    // Reaching exactly the configured level is enough.
    return LevelItemExtensions::CompareLevelTo(level, RemoteConfigValues::special_paris_level_force_active()) >= 0;
}

void ShowInvitation()
{
    Story::NarrativeController::ShowSpecialParisLevelAvailableFirst(
        [](ENarrativeAnswer answer)
        {
            if (answer == ENarrativeAnswer::YES)
                Screens::MenuUIManager::PlaySpecialParisLevel();
        });
}
} // namespace

bool SpecialParisModeController::IsAvailable()
{
    // The key's presence counts, not its value, so later changes to the wardrobe or the configured
    // level cannot take Paris away again.
    if (PlayerPrefsManager::HasKey(EPlayerPrefsKey::special_mode_active, EPrefsScope::Global))
        return true;
    if (!ForceActive && !IsWardrobeComplete() && !HasReachedParisLevel())
        return false;

    PlayerPrefsManager::SetBool(EPlayerPrefsKey::special_mode_active, true, EPrefsScope::Global);
    // Forced, so that an unlock key left from earlier does not stop the location from being
    // opened.
    UnlockLocation(true);
    return true;
}

bool SpecialParisModeController::IsComplete()
{
    return EventLocation::IsComplete(Paris);
}

bool SpecialParisModeController::AvailableOnlyUpgrades()
{
    return IsAvailable() && EventLocation::HasOnlyUpgradesLeft(Paris);
}

void SpecialParisModeController::UnlockLocation(bool force)
{
    if (!force && PlayerPrefsManager::HasKey(EPlayerPrefsKey::special_paris_unlock_location, EPrefsScope::Global))
        return;
    LocationItem* location = EventLocation::Find(Paris);
    // Just a Locked location is changed, so even a forced call leaves one that is further on as it
    // is.
    if (location && location->LocationState() == ELevelState::Locked)
        location->SetState(ELevelState::Opened, true);
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::special_paris_unlock_location, true, EPrefsScope::Global);
}

bool SpecialParisModeController::CheckActivateSpecialParisNarrative(const LevelItem*)
{
    // The finished step is tested first, so after the invitation this no longer reaches
    // IsAvailable and its stored side effect. The step is finished only once the invitation is
    // certain to be shown.
    if (TutorialData::IsDoneTutorialStep(InvitationStep) || !IsAvailable() || IsComplete())
        return false;
    TutorialData::FinishTutorialStep(InvitationStep);
    ShowInvitation();
    return true;
}

bool SpecialParisModeController::CheckUnlockSpecialLevels()
{
    if (TutorialData::IsDoneTutorialStep(InvitationStep))
        return false;
    // Unlike the check at a level's start, this finishes the step before asking about
    // availability, so the one invitation is used up even when false is returned.
    TutorialData::FinishTutorialStep(InvitationStep);
    if (!IsAvailable() || IsComplete())
        return false;
    ShowInvitation();
    return true;
}

bool SpecialParisModeController::CheckLocationUnlocked(const LocationItem* locationItem)
{
    const int firstBlocked = RemoteConfigValues::special_paris_block_location();
    // Story locations count from 1: a block from below the first would shut everyone out of the whole story, so it
    // counts as switched off, like 0.
    static int reportedBlock = 0;
    // The exchange runs only for negative values and remembers the last one: -1 is logged once
    // however often locations are checked, and a later -2 is logged again.
    if (firstBlocked < 0 && std::exchange(reportedBlock, firstBlocked) != firstBlocked)
        Log::Error("SpecialParisModeController -> special_paris_block_location is {}, below the first location; "
                   "nothing is blocked",
                   firstBlocked);
    // With a block at 5, story locations 1 to 4 pass here, while 5 and above need the certificate
    // or a complete Paris.
    if (locationItem->LocationType() != ELocationType::Simple || firstBlocked <= 0 ||
        locationItem->LocationIndex() < firstBlocked)
        return true;
    if (PlayerPrefsManager::GetBool(EPlayerPrefsKey::special_paris_has_certificate, false, EPrefsScope::Global))
        return true;
    if (!IsComplete())
        return false;
    // Stored so that later checks end at the certificate and no longer depend on the state of
    // Paris.
    GrantCertificate();
    return true;
}

void SpecialParisModeController::GrantCertificate()
{
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::special_paris_has_certificate, true, EPrefsScope::Global);
}

void SpecialParisModeController::CheckStartSpecialMode(const LocationItem* locationItem, bool, bool)
{
    if (locationItem->LocationType() == Paris && !IsComplete() && !AvailableOnlyUpgrades())
        CanLoadLevel();
}
} // namespace VELKO::Modes
