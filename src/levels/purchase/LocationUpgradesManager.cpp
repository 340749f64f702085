#include "levels/purchase/LocationUpgradesManager.h"

#include "app/player/PlayerDataManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/root/ApplicationController.h"
#include "app/scenes/ScenesController.h"
#include "app/sound/SoundManager.h"
#include "app/tutorial/TutorialData.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/state/GameStateController.h"
#include "foundation/tasks/CoroutineExecutor.h"
#include "levels/objects/LocationUpgradesViewController.h"
#include "levels/screen/CurrentPlay.h"
#include "modes/events/SpecialClinicModeController.h"
#include "modes/events/SpecialGameModeController.h"
#include "modes/events/SpecialZooModeController.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "rewards/keys/KeysAndChestsPanelUI.h"
#include "screens/menu/MenuUIManager.h"
#include "screens/top_bar/UILeaderboardScoreViewer.h"
#include "services/backend/PlayFabController.h"
#include "story/narrative/LocationsNarrativesManager.h"
#include "story/narrative/NarrativeController.h"

namespace VELKO::Levels
{
using namespace App;
using Story::NarrativeController;

REGISTER_COMPONENT(LocationUpgradesManager);

namespace
{
/// Lets the popup get out of the way.
constexpr float UpgradeAnimationDelay = 0.5f;
constexpr float ReturnPoll = 0.5f;
/// Polls in a row on the location, so that the swipe back has ended.
constexpr int ReturnCalmPolls = 2;

int CoinsByUpgrade(ELocationType type)
{
    if (type == ELocationType::Special_Zoo)
        return Modes::SpecialZooModeController::CoinsByUpgrade();
    return type == ELocationType::Special_Clinic ? Modes::SpecialClinicModeController::CoinsByUpgrade() : 0;
}

/// What a purchase owes until it has been shown on its location: its story line, and the steps that follow it.
struct OwedUpgradeLine
{
    int location = 0;
    ELocationType type = ELocationType::Simple;
    EUpgradeItem item = EUpgradeItem::None;
    EUpgradeState tier = EUpgradeState::Empty;

    void Describe(JsonMembers& json)
    {
        json("location", location);
        json.ByName("type", type);
        json.ByName("item", item);
        json.ByName("tier", tier);
    }

    bool IsFor(const LocationItem* place) const
    {
        return place && place->LocationIndex() == location && place->LocationType() == type;
    }
};

constexpr auto OwedLineKey = EPlayerPrefsKey::upgrade_line_owed;

std::optional<OwedUpgradeLine> ReadOwedLine()
{
    std::optional<OwedUpgradeLine> owed;
    const std::string text = PlayerPrefsManager::GetString(OwedLineKey, "", EPrefsScope::Language);
    if (!JsonExtensions::TryDeserializeObject(text, owed) && !text.empty())
        Log::Error("LocationUpgradesManager -> the owed upgrade line '{}' is unreadable and is dropped", text);
    return owed;
}

void OweLine(const OwedUpgradeLine& line)
{
    PlayerPrefsManager::SetString(OwedLineKey, JsonExtensions::SafeSerializeObject(line), EPrefsScope::Language);
}

void OnEndGameAnswer(ENarrativeAnswer answer)
{
    if (answer == ENarrativeAnswer::YES)
        ApplicationController::RateUs(EScreenId::Location);
    ScenesController::LoadMenu();
}
} // namespace

bool LocationUpgradesManager::BuyUpgrade(LocationItem* location, EUpgradeItem item)
{
    LocationUpgradesItems* upgrades = location->UpgradesItem();
    if (item == EUpgradeItem::None || !upgrades)
        return false;
    const EUpgradeState previous = upgrades->GetStateForItem(item);
    if (!upgrades->UpgradeItem(item))
        return false;

    PlayerDataManager* player = ApplicationController::PlayerDataManager();
    if (!player->ChangeScoreCount(-upgrades->GetPriceForCurrentItem(item), true))
    {
        upgrades->SetUpgradeState(item, previous);
        return false;
    }
    location->SaveState();
    if (int coins = CoinsByUpgrade(location->LocationType()); coins > 0)
        player->ChangeCoinsCount(coins, true, false, true, ERewardsReason::LOCATION_UPGRADE);
    return true;
}

bool LocationUpgradesManager::CanUpgrade(const LocationItem* location)
{
    return CanUpgrade(location, CurrentPlay::Stars());
}

bool LocationUpgradesManager::CanUpgrade(const LocationItem* location, int score)
{
    return location && location->WithUpgrades() && location->UpgradesItem()->HasAvailableUpgradesForScore(score);
}

Ref<LocationUpgradesViewController> LocationUpgradesManager::UpgradesViewController() const
{
    return _upgradesViewController;
}

void LocationUpgradesManager::SetLocationUpgradesView(LocationUpgradesViewController* view)
{
    _upgradesViewController = view;
}

void LocationUpgradesManager::Start()
{
    // A line that an earlier scene or run owed comes the next time the player is on its location.
    if (ReadOwedLine())
        _afterAnimationRoutine =
            CoroutineExecutor::LocalExecute(WaitForLocation(Guarded(this, [this] { PayOwedLine(); })), this);
}

void LocationUpgradesManager::OnBuyUpgradeHandler(EUpgradeItem item, EUpgradeState state)
{
    const LevelItem* level = CurrentPlay::Level();
    LocationItem* location = level->LevelLocation();
    const auto narrative = Story::LocationsNarrativesManager::GetUpgradeNarrative(location->LocationIndex(), item,
                                                                                  location->UpgradesItem());
    onBuyUpgrade(location, item, state);

    // Kept in storage until it is shown, so that neither leaving the scene nor a restart loses it.
    OweLine({location->LocationIndex(), location->LocationType(), item, state});
    const auto onAnimated = [this]
    {
        onCompleteUpgradeAnimation();
        // A player who went on to the level before the work was done hears about it on coming back.
        _afterAnimationRoutine.Stop();
        if (GameStateController::Instance()->InLocation)
            return PayOwedLine();
        _afterAnimationRoutine =
            CoroutineExecutor::LocalExecute(WaitForLocation(Guarded(this, [this] { PayOwedLine(); })), this);
    };
    _lineAfterWork = static_cast<bool>(narrative);
    if (!_upgradesViewController->SetState(location->UpgradesItem(), false, Guarded(this, onAnimated)))
    {
        _lineAfterWork = false;
        return;
    }

    TutorialData::FinishTutorialStep(ETutorialStep::UpgradeItem);
    CoroutineExecutor::Perform([=, this] { PlayUpgrade(level, item, state); }, UpgradeAnimationDelay, this);
    GameEventsManager::LogActionHandler(EGameAction::LocationUpgrade);
}

Task LocationUpgradesManager::WaitForLocation(Action then)
{
    const auto isBack = []
    {
        return GameStateController::CurrentState() == EGameState::Location &&
               !GameStateController::Instance()->InNarrative;
    };
    for (int calm = 0; calm < ReturnCalmPolls;)
    {
        co_await WaitForSeconds(ReturnPoll);
        calm = isBack() ? calm + 1 : 0;
    }
    then();
}

void LocationUpgradesManager::PayOwedLine()
{
    _lineAfterWork = false;
    LocationItem* location = CurrentPlay::Location();
    const std::optional<OwedUpgradeLine> owed = ReadOwedLine();
    if (!owed || !owed->IsFor(location))
        return;
    // Taken before it shows: a restart in the middle of it must not show it, or pay what follows it, again.
    // Emptied rather than removed, as nothing owed reads the same and a stored key never goes missing in play.
    PlayerPrefsManager::SetString(OwedLineKey, "", EPrefsScope::Language);

    if (!GameStateController::Instance()->InNarrative)
    {
        // Read against what is bought now, so that a line building on a purchase not yet made keeps waiting for it.
        if (const auto narrative = Story::LocationsNarrativesManager::GetUpgradeNarrative(
                owed->location, owed->item, owed->tier, location->UpgradesItem()))
            return narrative(Guarded(this, [location] { OnAfterNarrative(location); }));
        if (location->LocationType() == ELocationType::Simple &&
            Modes::SpecialZooModeController::ShowNarrativeForActivate(true, false))
            return;
    }
    OnAfterNarrative(location);
}

void LocationUpgradesManager::PlayUpgrade(const LevelItem* level, EUpgradeItem item, EUpgradeState state)
{
    _upgradesViewController->ApplyCellsStates();
    PlayUpgradeSound(item, state);
    int points = 0;
    const auto viewer = Screens::UILeaderboardScoreViewer::Instance();
    if (viewer && Services::PlayFabController::TryGetLeaderboardScore(level, EGameAction::LocationUpgrade, points))
        viewer->Show(points);
}

void LocationUpgradesManager::PlayUpgradeSound(EUpgradeItem item, EUpgradeState state)
{
    if (item == EUpgradeItem::Environment)
        SoundManager::PlaySound(ESound::location_repair);
    else
        SoundManager::PlaySound(state == EUpgradeState::First ? ESound::location_upgrade_appear
                                                              : ESound::location_upgrade);
}

void LocationUpgradesManager::OnAfterNarrative(LocationItem* location)
{
    const ELocationType type = ApplicationController::CurrentLevelsManager()->CurrentLocationType();
    if (type == ELocationType::Special_Paris)
        CheckStartSpecialMode(location);
    else if (type == ELocationType::Simple)
        if (auto* panel =
                dynamic_cast<Rewards::KeysAndChestsPanelUI*>(Rewards::BaseKeysAndChestsPanelUI::Instance().Get()))
            panel->CheckTutorial();
}

void LocationUpgradesManager::CheckStartSpecialMode(LocationItem* location)
{
    if (!Words::SelectorLettersController::Instance()->IsGame() && !CanUpgrade(location) && location->GetProgress() < 1)
        Modes::SpecialGameModeController::CheckStartSpecialMode(location, true, true);
}

void LocationUpgradesManager::BuyRandomUpgrade()
{
    LocationItem* location = CurrentPlay::Location();
    for (const EUpgradeItem item : LocationUpgradesItems::GetItemKeys())
        if (BuyUpgrade(location, item))
            return OnBuyUpgradeHandler(item, location->UpgradesItem()->GetStateForItem(item));
}

void LocationUpgradesManager::FixStarsForEndLocation(const LocationItem* location, const LevelItem* level)
{
    if (!level->IsCompleted() || !location->WithUpgrades() || !level->IsTheLastInLocation() ||
        location->UpgradesItem()->AllUpgradesAreDone())
        return;
    if (const int missing = location->UpgradesItem()->NeedScoreForAllUpdated() - CurrentPlay::Stars(); missing != 0)
        ApplicationController::PlayerDataManager()->ChangeScoreCount(missing, true);
}

bool LocationUpgradesManager::CheckLocationComplete(const LocationItem* location)
{
    if (!location->WithUpgrades() || !location->UpgradesItem()->AllUpgradesAreDone())
        return false;
    ApplicationController::CurrentLevelsManager()->UnlockNextLevel();
    return !location->MarkAsCompleted();
}

void LocationUpgradesManager::LoadNextLocation(LocationItem* location)
{
    if (!ApplicationController::CurrentLevelsManager()->IsLastLocation(location->LocationIndex()))
        return Screens::MenuUIManager::PlaySimpleLevel();
    location->SetState(ELevelState::Completed, true);
    ShowEndLocations(location);
}

void LocationUpgradesManager::ShowEndLocations(const LocationItem* location)
{
    const auto loadMenu = [] { ScenesController::LoadMenu(); };
    switch (location->LocationType())
    {
    case ELocationType::Simple: return NarrativeController::ShowEndGame(OnEndGameAnswer);
    case ELocationType::Special_Paris:
        return NarrativeController::Show_Special_Paris_Complete([] { Screens::MenuUIManager::PlaySimpleLevel(); });
    case ELocationType::Special_Zoo: return NarrativeController::Show_Special_Zoo_Complete(loadMenu);
    case ELocationType::Special_Clinic: return NarrativeController::Show_Special_Clinic_Complete(loadMenu);
    default: return loadMenu();
    }
}
} // namespace VELKO::Levels
