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
#include "levels/managers/LevelsManager.h"
#include "levels/model/LocationItem.h"
#include "levels/objects/LocationUpgradesViewController.h"
#include "levels/screen/CurrentPlay.h"
#include "levels/upgrades/LocationUpgradesItems.h"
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
using OwedLines = std::vector<OwedUpgradeLine>;

/// In the order of the purchases. A store from before the list held one line on its own.
OwedLines ReadOwedLines()
{
    const std::string text = PlayerPrefsManager::GetString(OwedLineKey, "", EPrefsScope::Language);
    OwedLines owed;
    if (text.empty() || JsonExtensions::TryPopulateObject(text, owed))
        return owed;
    if (OwedUpgradeLine line; JsonExtensions::TryPopulateObject(text, line))
        return {line};
    Log::Error("LocationUpgradesManager -> the owed upgrade lines '{}' are unreadable and are dropped", text);
    return {};
}

void StoreOwedLines(const OwedLines& owed)
{
    // Emptied rather than removed, as nothing owed reads the same and a stored key never goes missing in play.
    PlayerPrefsManager::SetString(OwedLineKey, owed.empty() ? "" : JsonExtensions::SafeSerializeObject(owed),
                                  EPrefsScope::Language);
}

bool OwesLinesTo(const LocationItem* location)
{
    return std::ranges::any_of(ReadOwedLines(),
                               [location](const OwedUpgradeLine& line) { return line.IsFor(location); });
}

/// Takes the oldest line owed to the location, with its upgrades as they were right after that purchase.
std::optional<OwedUpgradeLine> TakeOwedLine(const LocationItem* location, LocationUpgradesItems& before)
{
    OwedLines owed = ReadOwedLines();
    const auto first =
        std::ranges::find_if(owed, [location](const OwedUpgradeLine& line) { return line.IsFor(location); });
    if (first == owed.end())
        return std::nullopt;
    // The location as it stood right after this purchase: the later purchases that are still owed are taken back.
    before = *location->UpgradesItem();
    for (auto later = owed.rbegin(); later.base() - 1 != first; ++later)
        if (later->IsFor(location) && before.GetStateForItem(later->item) == later->tier)
            before.SetUpgradeState(later->item, static_cast<EUpgradeState>(static_cast<int>(later->tier) - 1));
    const OwedUpgradeLine line = *first;
    // Taken before it shows: a restart in the middle of it must not show it, or pay what follows it, again.
    owed.erase(first);
    StoreOwedLines(owed);
    return line;
}

constexpr auto EndGameQuestionKey = EPlayerPrefsKey::end_game_question_owed;

/// Asks the story's closing question; its answer settles what is owed, then `then` follows.
void AskEndGameQuestion(Action then)
{
    NarrativeController::ShowEndGame(
        [then = std::move(then)](ENarrativeAnswer answer)
        {
            PlayerPrefsManager::DeleteKey(EndGameQuestionKey, EPrefsScope::Language);
            if (answer == ENarrativeAnswer::YES)
                ApplicationController::RateUs(EScreenId::Location);
            then();
        });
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
    // Lines that an earlier scene or run owed come the next time the player is on their location.
    if (!ReadOwedLines().empty())
        WaitToPay();
}

void LocationUpgradesManager::OnBuyUpgradeHandler(EUpgradeItem item, EUpgradeState state)
{
    const LevelItem* level = CurrentPlay::Level();
    LocationItem* location = level->LevelLocation();
    const auto narrative = Story::LocationsNarrativesManager::GetUpgradeNarrative(location->LocationIndex(), item,
                                                                                  location->UpgradesItem());
    onBuyUpgrade(location, item, state);

    // Kept in storage until it is shown, so that neither leaving the scene nor a restart loses it. A second purchase
    // during the first one's work queues behind it.
    OwedLines owed = ReadOwedLines();
    owed.push_back({location->LocationIndex(), location->LocationType(), item, state});
    StoreOwedLines(owed);
    ++_worksRunning;
    const auto onAnimated = [this]
    {
        onCompleteUpgradeAnimation();
        // The lines wait for the last work that runs, so that none of them talks over an object still changing.
        if (--_worksRunning > 0)
            return;
        // A player who went on to the level before the work was done hears about it on coming back.
        if (IsCalmOnLocation())
            return PayOwedLine();
        WaitToPay();
    };
    _lineAfterWork = _lineAfterWork || static_cast<bool>(narrative);
    // A view without objects has no work to do and never calls back.
    if (!_upgradesViewController->HasUpgrades())
        return onAnimated();
    if (!_upgradesViewController->SetState(location->UpgradesItem(), false, Guarded(this, onAnimated)))
        return;

    TutorialData::FinishTutorialStep(ETutorialStep::UpgradeItem);
    CoroutineExecutor::Perform([=, this] { PlayUpgrade(level, item, state); }, UpgradeAnimationDelay, this);
    GameEventsManager::LogActionHandler(EGameAction::LocationUpgrade);
}

bool LocationUpgradesManager::IsCalmOnLocation()
{
    return GameStateController::CurrentState() == EGameState::Location && !GameStateController::Instance()->InNarrative;
}

bool LocationUpgradesManager::OwesLinesHere() const
{
    return _worksRunning > 0 || _paying || OwesLinesTo(CurrentPlay::Location());
}

void LocationUpgradesManager::AfterOwedLines(Action then)
{
    if (!OwesLinesHere())
        return Invoke(then);
    _afterLines = std::move(then);
    // Lines stored by an earlier scene may have no payment under way yet.
    if (_worksRunning == 0 && !_paying && !_afterAnimationRoutine.IsRunning())
        WaitToPay();
}

void LocationUpgradesManager::WaitToPay()
{
    _afterAnimationRoutine.Stop();
    _afterAnimationRoutine =
        CoroutineExecutor::LocalExecute(WaitForLocation(Guarded(this, [this] { PayOwedLine(); })), this);
}

Task LocationUpgradesManager::WaitForLocation(Action then)
{
    for (int calm = 0; calm < ReturnCalmPolls;)
    {
        co_await WaitForSeconds(ReturnPoll);
        calm = IsCalmOnLocation() ? calm + 1 : 0;
    }
    then();
}

void LocationUpgradesManager::PayOwedLine()
{
    _afterAnimationRoutine.Stop();
    // The end of the work still running pays, this line included.
    if (_worksRunning > 0)
        return;
    _lineAfterWork = false;
    LocationItem* location = CurrentPlay::Location();
    LocationUpgradesItems before;
    const std::optional<OwedUpgradeLine> owed = location ? TakeOwedLine(location, before) : std::nullopt;
    if (!owed)
    {
        _paying = false;
        // Once, after the last of the lines: each purchase's own would come between them.
        if (std::exchange(_afterStepsDue, false) && location)
            OnAfterNarrative(location);
        if (_afterLines)
            CoroutineExecutor::LocalExecute(WaitForLocation(std::exchange(_afterLines, nullptr)), this);
        return;
    }

    _paying = true;
    // The next line waits for whatever else came up meanwhile.
    const Action next = Guarded(this, [this] { IsCalmOnLocation() ? PayOwedLine() : WaitToPay(); });
    // Read against what was bought then, so that a line building on a purchase not yet made keeps waiting for it, and
    // one that waited comes once, after the purchase it builds on.
    if (const auto narrative =
            Story::LocationsNarrativesManager::GetUpgradeNarrative(owed->location, owed->item, owed->tier, &before))
    {
        _afterStepsDue = true;
        return narrative(next);
    }
    if (location->LocationType() == ELocationType::Simple &&
        Modes::SpecialZooModeController::ShowNarrativeForActivate(true, false))
        return WaitToPay();
    _afterStepsDue = true;
    next();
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
    // A completion still to come opens the next level itself: opened before it, the next start would go on there and
    // leave this location renovated but never finished.
    if (!location->MarkAsCompleted())
        return true;
    ApplicationController::CurrentLevelsManager()->UnlockNextLevel();
    return false;
}

void LocationUpgradesManager::LoadNextLocation(LocationItem* location)
{
    if (!ApplicationController::CurrentLevelsManager()->IsLastLocation(location->LocationIndex()))
        return Screens::MenuUIManager::PlaySimpleLevel();
    location->SetState(ELevelState::Completed, true);
    ShowEndLocations(location);
}

void LocationUpgradesManager::LoadNextLocationAfterCompletion(LocationItem* location)
{
    // Only the completion itself ends the story: a later visit from the diary goes on as from any finished location.
    if (!EndsTheStory(location))
        return LoadNextLocation(location);
    location->SetState(ELevelState::Completed, true);
    ShowEndLocations(location);
}

void LocationUpgradesManager::OweEndGameQuestion(const LocationItem* location)
{
    // Stored with the completion, so that a run that ends before the question still owes it to the next one.
    if (EndsTheStory(location))
        PlayerPrefsManager::SetBool(EndGameQuestionKey, true, EPrefsScope::Language);
}

bool LocationUpgradesManager::AskOwedEndGameQuestion(Action then)
{
    if (!PlayerPrefsManager::GetBool(EndGameQuestionKey, false, EPrefsScope::Language))
        return false;
    Log::Info("LocationUpgradesManager -> the story's closing question was owed from an earlier run");
    AskEndGameQuestion(std::move(then));
    return true;
}

bool LocationUpgradesManager::EndsTheStory(const LocationItem* location)
{
    // The story locations after the last one to renovate are puzzles without a story, so the story ends with its
    // renovation; they follow once the question is answered.
    const LocationItem* next = ApplicationController::CurrentLevelsManager()->GetNextLocation(location);
    return location->LocationType() == ELocationType::Simple && location->WithUpgrades() && next &&
           !next->WithUpgrades();
}

void LocationUpgradesManager::ShowEndLocations(const LocationItem* location)
{
    const auto loadMenu = [] { ScenesController::LoadMenu(); };
    switch (location->LocationType())
    {
    case ELocationType::Simple: return AskEndGameQuestion(loadMenu);
    case ELocationType::Special_Paris:
        return NarrativeController::Show_Special_Paris_Complete([] { Screens::MenuUIManager::PlaySimpleLevel(); });
    case ELocationType::Special_Zoo: return NarrativeController::Show_Special_Zoo_Complete(loadMenu);
    case ELocationType::Special_Clinic: return NarrativeController::Show_Special_Clinic_Complete(loadMenu);
    default: return loadMenu();
    }
}
} // namespace VELKO::Levels
