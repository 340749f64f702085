/*
 * Starts the game's services in a fixed order, keeps the level managers and the player data in
 * static fields, and brings a chosen level into play. OnCreate runs Initialize, which ends in
 * InitializeStates; there the managers are set up first, because later steps read the current one.
 * OpenGameScreen either reuses the running game scene or falls back to LoadGameScreen, which
 * completes and passes over levels that cannot be played. ClearData empties the static state
 * before it destroys the root, and the next root builds it again.
 */
#include "app/root/ApplicationController.h"
#include "app/root/KeyboardShortcuts.h"

#include "app/cloud_save/CloudSaveManager.h"
#include "app/localization/LocalizationManager.h"
#include "app/notifications/NotificationManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/AppDataManager.h"
#include "app/scenes/CrossSceneController.h"
#include "app/scenes/GameInitController.h"
#include "app/scenes/ScenesController.h"
#include "app/tutorial/TutorialData.h"
#include "app/vibration/VibrationManager.h"
#include "devtools/actions/DebugMethods.h"
#include "devtools/logger/DebugLogger.h"
#include "devtools/mode/DebugProperties.h"
#include "devtools/mode/DevUI.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/helpers/GameConstants.h"
#include "foundation/screens/FadeScreenController.h"
#include "foundation/state/GameStateController.h"
#include "levels/files/LocationsConfigs.h"
#include "levels/managers/FreeGameLevelsManager.h"
#include "levels/managers/SimpleLevelsManager.h"
#include "levels/managers/SpecialLevelsManagers.h"
#include "modes/events/SpecialZooModeController.h"
#include "modes/lives/SpecialModeLivesController.h"
#include "monetization/ads/AdsConfigs.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/MonetizationController.h"
#include "monetization/shop/ShopDataConfigs.h"
#include "platform/Platform.h"
#include "rewards/keys/KeysAndChestsController.h"
#include "rewards/tasks/AchievementsController.h"
#include "screens/messages/OutsideLinks.h"
#include "screens/settings/UISettingsScreen.h"
#include "services/analytics/AnalyticsAdditionalData.h"
#include "services/analytics/AnalyticsController.h"
#include "services/links/DynamicLinksController.h"
#include "services/links/FirebaseDynamicLinksController.h"
#include "services/startup/FirebaseController.h"
#include "services/startup/FirebaseMessagingController.h"
#include "story/clothes/ClothesController.h"
#include "story/comics/ComicsController.h"

namespace VELKO::App
{

using namespace Levels;
using namespace Services;

REGISTER_COMPONENT(ApplicationController);

namespace
{

// Decides whether the location is shown before the level. A completed level needs it only when it
// is the last of its location; an unfinished one only when the location has upgrades and the
// tutorial step for its first visit exists and is not done.
bool ShowsLocationFirst(const LevelItem& level)
{
    if (level.IsCompleted())
        return level.IsTheLastInLocation();
    if (!level.LevelLocation()->WithUpgrades())
        return false;
    const ETutorialStep firstVisit = TutorialData::GetStepByLocation(level.LocationIndex, level.LevelIndex, true);
    return firstVisit != ETutorialStep::None && !TutorialData::IsDoneTutorialStep(firstVisit);
}

// A missing key gives the minimum date, which lies before today, so both day checks in LogOpenGame
// pass on a first run.
DateTime StoredDate(EPlayerPrefsKey key)
{
    return PlayerPrefsManager::GetDateTime(key, DateTime::MinValue(), EPrefsScope::Global).Date();
}

/// Timers and daily rewards run on from the last session, so a clock put back by more than a day starts their waits
/// again. It is the device's doing, but it explains to whoever reads the log why nothing comes due before its time.
void ReportAClockSetBack()
{
    const DateTime lastSession =
        PlayerPrefsManager::GetDateTime(EPlayerPrefsKey::last_session_time, DateTime::MinValue(), EPrefsScope::Global);
    // The day of tolerance is added to the present time. After a session on Wednesday at noon, a
    // clock at Tuesday 13:00 passes and one at Tuesday 11:00 is reported. Without a stored session
    // the minimum date is never ahead, so nothing is logged.
    if (const DateTime now = Clock::UtcNow(); now.AddDays(1) < lastSession)
        Log::Error("ApplicationController -> the clock is {:.0f} days behind the last session, which was at {}",
                   (lastSession - now).TotalDays(), Clock::LocalToIso(Clock::ToLocal(lastSession)));
}

// Hears every remote parameter but acts on the shop's alone. The string argument goes unused; the
// value comes from RemoteConfigValues, as it does in InitializeShop.
void OnRemoteValue(ERemoteConfigKey key, const std::string&)
{
    if (key == ERemoteConfigKey::shop_items)
        Shop::ShopDataConfigs::Instance()->SetShopInfo(RemoteConfigValues::shop_items());
}

} // namespace

void ApplicationController::SetCurrentLevelsManager(const LevelsManager* manager)
{
    // The lookup goes by location type, to turn the raw pointer into the shared owner held in the
    // map. A null manager, or a type that is not registered, leaves no current manager.
    const auto found = manager ? _levelsManagers.find(manager->LocationType()) : _levelsManagers.end();
    _currentLevelsManager = found != _levelsManagers.end() ? found->second : nullptr;
}

LevelsManager* ApplicationController::SimpleLevelsManager()
{
    return GetLevelManager(ELocationType::Simple);
}

LevelsManager* ApplicationController::GetLevelManager(ELocationType locationType)
{
    // Uses find rather than the index operator, so that asking for a missing type adds no empty
    // entry. The template overload is the one that creates managers.
    const auto found = _levelsManagers.find(locationType);
    return found != _levelsManagers.end() ? found->second.get() : nullptr;
}

PlayerDataManager* ApplicationController::PlayerDataManager()
{
    // An object made here on demand has not been initialized; that happens in
    // InitializePlayerData.
    if (!_playerData)
        _playerData = std::make_unique<App::PlayerDataManager>();
    return _playerData.get();
}

void ApplicationController::OnCreate()
{
    SceneSingleton::OnCreate();
    // A root that is not the singleton's instance stops here, so the services are not started a
    // second time and it is not kept across scenes.
    if (!IsInstance())
        return;
    SetDontDestroy();
    Initialize();
}

void ApplicationController::Start()
{
    // Replays an opening that LogOpenGame could not raise before there was a root. The exchange
    // clears the flag, so it is replayed once.
    if (std::exchange(_isOpenGamePending, false))
        LogOpenGame();
}

void ApplicationController::OnDestroy()
{
    if (IsInstance())
        SaveLastSessionTime();
    SceneSingleton::OnDestroy();
    _initialized = false;
}

void ApplicationController::OnApplicationPause(bool paused)
{
    // Coming back from the background counts as opening the app again, so App_Open is raised on
    // each return and a day that changed meanwhile is noticed.
    if (paused)
        SaveLastSessionTime();
    else
        LogOpenGame();
}

void ApplicationController::Initialize()
{
    Log::Info("ApplicationController -> Initialize");
    LocalizationManager::Initialize();
    VibrationManager::SetIsEnable(Screens::UISettingsScreen::Vibration());
    GameStateController::Instance()->Initialize();
    Ads::MonetizationController::MakeSingleton();
    // The boot screen has run these two already, but links and push messages finish their start only with a root.
    InitializeFirebase();
    InitializeDebug();
    InitializeShop();
    // Has to come before InitializeStates, where CheckRemoteConfig reports _isFirstSession.
    CheckUpdateBuild();
    NotificationManager::Instance()->InitializeIfAllowed();
    // Loaded ahead of InitializeStates, because InitializeLevels compares the cloud's level with
    // the local progress.
    CloudSaveManager::Instance()->LoadGame();

    const auto locations = LocationsConfigs::Instance();
    // Configs that already hold story locations are kept. ClearData deinitializes them, so a root
    // that follows it can find them empty and fills them here, before the levels are built.
    if (const auto* story = locations->GetLocationContainer(ELocationType::Simple); !story || !story->HasLocations())
        locations->Initialize();
    InitializeStates();
}

void ApplicationController::InitializeFirebase()
{
    DynamicLinksController::Instance()->Initialize();
    FirebaseDynamicLinksController::Initialize();
    if (NotificationManager::Instance()->IsAllowed())
        FirebaseMessagingController::Initialize();
    RemoteConfigController::Initialize();
    FirebaseController::Initialize();
}

void ApplicationController::InitializeDebug()
{
    using DevTools::EStackTraceLogType;
    const int logLevel =
        PlayerPrefsManager::GetInt(EPlayerPrefsKey::debug_log_level, ToInt(ELogType::Error), EPrefsScope::Global);
    const int stackLevel = PlayerPrefsManager::GetInt(EPlayerPrefsKey::debug_stack_level,
                                                      ToInt(EStackTraceLogType::ScriptOnly), EPrefsScope::Global);
    // The stored integers are cast straight to the enums, so the enums' numeric values are part of
    // the saved format: renumbering them would change what a saved setting means.
    DevTools::DebugLogger::Initialize(static_cast<ELogType>(logLevel), static_cast<EStackTraceLogType>(stackLevel));
    DevTools::DevUI::Initialize();
    KeyboardShortcuts::Initialize();
}

void ApplicationController::InitializeShop()
{
    // The shop first takes the values at hand; the listener then replaces them whenever a new
    // shop_items value arrives.
    Shop::ShopDataConfigs::Instance()->SetShopInfo(RemoteConfigValues::shop_items());
    RemoteConfigController::onSetParameter.Add(&OnRemoteValue);
}

void ApplicationController::InitializeAds()
{
    Ads::AdsConfigs::Instance()->Initialize();
}

void ApplicationController::CheckUpdateBuild()
{
    // Once the build is in the history, another call finds it there and sets both flags to false,
    // so the first-launch event is not tracked twice.
    const auto status = AppDataManager::UpdateBuildVersion();
    _isFirstSession = status.firstSession;
    _isNewVersion = status.newVersion;
    if (!_isFirstSession)
        return;
    AnalyticsController::AdditionalData().SetInstallTime(Clock::UtcNow());
    AnalyticsController::TrackFirstAppLaunch();
}

void ApplicationController::InitializeStates()
{
    if (_initialized)
        return;
    // Levels come first: ReInitLevels sets the current manager, which SetFirstLevelIfNeeded uses
    // without a null check. The flag is set last and belongs to the root, so a new root goes
    // through all the steps again.
    InitializeLevels();
    InitializePlayerData();
    InitializeGameControllers();
    CheckRemoteConfig();
    SetFirstLevelIfNeeded();
    _initialized = true;
}

void ApplicationController::ReInitLevels()
{
    // The template overload makes a missing manager and keeps an existing one, so a repeated call
    // initializes the same objects again. Each type must stay paired with its class, since the
    // cast gives null for any other. Afterwards the story is current, even if an event was in
    // play.
    GetLevelManager<Levels::SimpleLevelsManager>(ELocationType::Simple)->Initialize();
    GetLevelManager<FreeGameLevelsManager>(ELocationType::FreeGame)->Initialize();
    GetLevelManager<SpecialParisLevelsManager>(ELocationType::Special_Paris)->Initialize();
    GetLevelManager<SpecialZooLevelsManager>(ELocationType::Special_Zoo)->Initialize();
    GetLevelManager<SpecialClinicLevelsManager>(ELocationType::Special_Clinic)->Initialize();
    SetCurrentLevelsManager(SimpleLevelsManager());
}

void ApplicationController::InitializeLevels()
{
    ReInitLevels();

    LevelsManager& story = *SimpleLevelsManager();
    const LevelItem* first = story.GetFirstAvailableLevelItem();
    if (!first)
        return;

    auto [savedLocation, savedLevel] = CloudSaveManager::Instance()->GetSavedLevel();
    // A save can point past the last location with upgrades. If that is location 8, a save at
    // location 10, level 5 becomes location 8, level 1, as the level number belonged to the other
    // location.
    if (story.LastLocationWithUpgrades() < savedLocation)
    {
        savedLocation = story.LastLocationWithUpgrades();
        savedLevel = 1;
    }

    // The side that is further on wins. With location 3, level 4 available here, a save at
    // location 5 opens the story up to there, while a save at location 3, level 2 is overwritten
    // with the local level. An equal save, or a later level of the same location, changes nothing.
    if (first->LocationIndex < savedLocation)
    {
        story.OpenLevels(savedLocation, 1, true, true);
        story.Initialize();
    }
    else if (savedLocation < first->LocationIndex || savedLevel < first->LevelIndex)
        CloudSaveManager::Instance()->SaveGame(*first);
}

void ApplicationController::InitializePlayerData()
{
    // The object is replaced, not reset, and ReInitPlayerData does the same, so a pointer taken
    // earlier dangles. Fetch it through PlayerDataManager() each time.
    _playerData = std::make_unique<App::PlayerDataManager>();
    _playerData->Initialize();
}

void ApplicationController::InitializeGameControllers()
{
    Rewards::AchievementsController::Instance()->Initialize();
    Story::ClothesController::Instance()->Initialize();
    Story::ComicsController::Instance()->Initialize();
    Rewards::KeysAndChestsController::Instance()->Initialize(Rewards::EAchievementType::keys);
}

void ApplicationController::CheckRemoteConfig()
{
    // While the values are still loading, only a request for the event is left behind. Once they
    // are loaded the exchange lets the event out a single time, even if a later root comes through
    // here again.
    if (!RemoteConfigController::IsRemoteLoaded())
        RemoteConfigController::NeedSendInitializedEvent = true;
    else if (!std::exchange(RemoteConfigController::SendedInitializedEvent, true))
        AnalyticsController::TrackFirebaseRemoteConfigLoaded(true, RemoteConfigController::LoadingTime(),
                                                             _isFirstSession);
}

void ApplicationController::SetFirstLevelIfNeeded()
{
    LocationItem* location = CurrentLevelsManager()->GetLocation(GameConstants::FIRST_LOCATION);
    // Only a locked first location is opened, so progress made in earlier sessions is left as it
    // is.
    if (!location || location->LocationState() != ELevelState::Locked)
        return;
    location->SetState(ELevelState::Opened, false);
    if (LevelItem* level = location->GetFirstLevelItem())
        level->SetState(ELevelState::Opened, true);
}

void ApplicationController::OpenGameScreen(LevelItem* levelItem, bool forceShowLocation, bool manualFadeout)
{
    if (!levelItem)
        return;

    const bool showLocation = forceShowLocation || ShowsLocationFirst(*levelItem);
    const auto game = GameInitController::Instance();
    // Only the load path switches the current manager and passes over unplayable levels. The path
    // below does neither and relies on CanInitialize having accepted the level.
    if (!game || !game->CanInitialize(levelItem))
        return LoadGameScreen(levelItem, showLocation, manualFadeout);

    CurrentLevelsManager()->SetCurrentLevel(levelItem);
    CrossSceneController::ShowImmediateLocation = showLocation;
    CrossSceneController::ManualFadeout = manualFadeout;
    // Captures by copy, because the fade may call it after this method has returned and its locals
    // are gone.
    const auto setUp = [=]
    {
        Ads::AdsManager::Instance()->CheckShowAdsBanner(levelItem, true);
        game->Initialize(levelItem, showLocation, manualFadeout);
    };
    Screens::FadeScreenController::Instance()->FadeIn(Screens::FadeScreenController::DEFAULT_FADE_LENGTH, manualFadeout,
                                                      Guarded(game, setUp));
}

void ApplicationController::LoadGameScreen(LevelItem* levelItem, bool showNarrativeOnLocation, bool manualFadeout)
{
    if (!levelItem)
        return;
    // The manager must be switched first, since CheckLevelItemValid walks the levels of the
    // current one.
    SetCurrentLevelsManager(GetLevelManager(levelItem->LevelLocation()->LocationType()));
    // May return a later level and may raise showNarrativeOnLocation through the reference, so the
    // lines below must use level, not levelItem.
    LevelItem* level = CheckLevelItemValid(levelItem, showNarrativeOnLocation);
    Ads::AdsManager::Instance()->CheckShowAdsBanner(level, true);
    ScenesController::LoadGame(level, showNarrativeOnLocation, true, manualFadeout);
}

// Walks forward from the given level, rewarding and completing each invalid one. If levels 3 and 4
// of five are invalid, opening 3 completes both and returns 5 with the flag untouched. If 5 is
// invalid too, it is completed and returned with the flag set, so that the location is shown.
LevelItem* ApplicationController::CheckLevelItemValid(LevelItem* levelItem, bool& showNarrativeOnLocation)
{
    LevelsManager& manager = *CurrentLevelsManager();
    LocationItem* location = levelItem->LevelLocation();
    LevelItem* level = levelItem;
    while (!level->IsValid())
    {
        // Stars go to the current level's location.
        manager.SetCurrentLevel(level);
        PlayerDataManager()->ApplyRewardForLevel(level, false, false);
        level->SetState(ELevelState::Completed, false);
        // Stops at the end of the location, so the walk does not complete levels of the next one.
        if (level->IsTheLastInLocation())
        {
            showNarrativeOnLocation = true;
            break;
        }
        level = manager.GetNextLevelItem(level);
        // With no next level the walk falls back to the location's last one, which the loop
        // condition then tests: valid, it is returned; invalid, it is completed and ends the loop.
        if (!level)
        {
            level = location->GetLastLevelItem();
            showNarrativeOnLocation = true;
        }
    }
    // Saves the whole location once, after all the state changes of the walk.
    location->SaveState();
    return level;
}

void ApplicationController::LogOpenGame()
{
    // Without a root the call is only remembered. Several early calls share one flag, so Start
    // raises them as a single opening.
    if (!HasInstance())
    {
        _isOpenGamePending = true;
        return;
    }

    static bool isFirstOpen = true;
    // Checked once per run, at the first opening: later pauses overwrite last_session_time with
    // times from this same run.
    if (std::exchange(isFirstOpen, false))
        ReportAClockSetBack();

    GameEventsManager::LogActionHandler(EGameAction::App_Open);
    const DateTime now = Clock::Now();
    // Dates are compared, not hours: 23:50 followed by 00:10 is a new day. After the clock is put
    // back the stored date stays ahead, so no new day is raised until the clock has passed it.
    if (StoredDate(EPlayerPrefsKey::last_open_game_time) < now.Date())
    {
        PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::last_open_game_time, now, EPrefsScope::Global);
        GameEventsManager::LogActionHandler(EGameAction::OpenGameInNewDay);
    }
    // Unlike a new day, a different one also follows a clock that was put back.
    if (StoredDate(EPlayerPrefsKey::last_open_game_date) != now.Date())
    {
        PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::last_open_game_date, now, EPrefsScope::Global);
        GameEventsManager::LogActionHandler(EGameAction::OpenGameInDiffDay);
        AnalyticsController::TrackAppLaunchInDay();
    }
}

void ApplicationController::SaveLastSessionTime()
{
    // Kept in UTC, as ReportAClockSetBack reads it, so a change of time zone does not look like a
    // clock put back.
    PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::last_session_time, Clock::UtcNow(), EPrefsScope::Global);
}

void ApplicationController::RateUs(EScreenId windowId)
{
    Log::Info("ApplicationController -> RateUs -> windowId = {}", windowId);
    const std::string address = GameConstants::RateUrl();
    Platform::Links().OpenUrl(address, Screens::OutsideLinks::ToastUnlessOpened("Message_LinkUnopened", address));
    // Tracked without waiting for the link's result, so the click counts even when the page does
    // not open.
    AnalyticsController::TrackRateUsClick(windowId);
}

void ApplicationController::ClearData(bool full)
{
    using DevTools::DebugProperties;

    if (full)
        PlayerPrefsManager::DeleteAll();
    else
    {
        // Paid before the player data is cleared, while the record of earned chests is still
        // there. A full clear skips this, as the coins go too.
        Modes::SpecialZooModeController::PayEarnedChests();
        App::PlayerDataManager::ClearData();
        RemoteConfigController::SetCampaign("");
    }
    DevTools::DebugMethods::ClearDataPath();
    // The lives are cached per run; a new profile reads its own.
    Modes::SpecialModeLivesController::ForgetCache();
    Services::FirebaseDynamicLinksController::Restart();
    CloudSaveManager::Instance()->ClearGame();
    if (const auto locations = LocationsConfigs::Instance())
        locations->Deinitialize();

    // The switch is a marker file, which went with the data folder.
    const bool opensPanelAtStart = DebugProperties::IsEnableByDefault();
    // Passing through false makes the second call a change of value, so a switch that was on gets
    // its marker file back.
    DebugProperties::SetIsEnableByDefault(false);
    DebugProperties::SetIsEnableByDefault(opensPanelAtStart);

    // These are static and outlive the root, so destroying it would not empty them.
    _playerData.reset();
    _levelsManagers.clear();
    // The action is raised while the root still exists, and the root goes last. Without a root the
    // data is cleared all the same, but no action is raised.
    if (const auto root = Instance())
    {
        GameEventsManager::LogActionHandler(EGameAction::ClearData);
        Destroy(root->Owner());
    }
}

} // namespace VELKO::App
