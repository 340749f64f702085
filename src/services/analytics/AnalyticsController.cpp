/*
 * Turns what happens in the game into analytics events and keeps the counters that those events
 * report. Most Track methods gather their parameters in an AnalyticsEventData and hand it to
 * TrackEvent, which adds the A/B group and passes the event to AnalyticsManager, or drops it while
 * there is no manager. Initialize hooks the handlers at the top to the app's lifecycle, the game
 * actions and the remote config, so that launches and group changes are reported and sessions
 * counted without a direct call. The counters live in one shared AnalyticsAdditionalData, and a
 * Track method that changes a counter does so before it builds its data.
 */
#include "services/analytics/AnalyticsController.h"

#include "app/lifecycle/AppLifecycleHub.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigController.h"
#include "foundation/events/GameEventsManager.h"
#include "levels/model/LocationItem.h"
#include "services/analytics/AnalyticsEventData.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsParamsNames.h"
#include "services/analytics/AnalyticsServiceCores.h"

#include <limits>

namespace VELKO::Services
{
using namespace App;

namespace
{
using Id = EAnalyticsEvent;
using Data = AnalyticsEventData;
using Names = AnalyticsParamsNames;

// One range of durations: it begins at fromSeconds and ends just before the next row's
// fromSeconds.
struct DurationLabel
{
    int fromSeconds;
    const char* label;
};

// The rows must stay sorted by fromSeconds, because GetLevelTime runs a binary search over them.
// The first row begins at 0, so only a negative time falls below the table; the last row has no
// upper end.
constexpr DurationLabel Times[] = {{0, "0s"},     {5, "5s"},    {10, "10s"},  {20, "20s"},   {30, "30s"},
                                   {45, "45s"},   {60, "1m"},   {120, "2m"},  {180, "3m"},   {300, "5m"},
                                   {420, "7m"},   {600, "10m"}, {780, "13m"}, {1020, "17m"}, {1200, "20m"},
                                   {1500, "25m"}, {1800, "30m"}};

// Gives a reference, so that increments and setters act on the shared object; with a copy the
// counts would be lost.
AnalyticsAdditionalData& Counters()
{
    return AnalyticsController::AdditionalData();
}

// The enumerator carries an underscore because default is a C++ keyword, so its name is spelled
// out here and the events get the plain word.
std::string PlacementName(EAdsPlacement placement)
{
    return placement == EAdsPlacement::default_ ? "default" : EnumName(placement);
}

Data PlacementData(EAdsPlacement placement)
{
    return Data().Add(Names::Placement, PlacementName(placement));
}

Data WindowData(EScreenId window)
{
    return Data().Add(Names::WindowId, EnumName(window));
}

// Shared by the app launch, session start and launch-in-day events; a parameter added here reaches
// all three.
Data LaunchData()
{
    return Data().AddLocalization().AddSessionNumber().AddGameDay();
}

// The common start of five events: notification click, notification opened, coins increase, coins
// decrease and the restore of all lives. A change here alters all of them.
Data ProgressData()
{
    return Data().AddLocalization().AddCurrentLevel().AddSessionNumber().AddGameDay();
}

// Takes the data by value and adds to that copy, so a caller can pass parameters that should come
// first, as TrackWordComplete does, or an empty set, as TrackWordTry does.
Data WordData(Data data, std::u16string_view word, int levelTime, int wordsLeft, int triesCount)
{
    // An empty word gets no letter count at all, not a count of 0. The size is in UTF-16 units, so
    // a character that needs a surrogate pair counts as two.
    if (!word.empty())
        data.Add(Names::LettersCount, static_cast<int>(word.size()));
    // The last-word flag is true only at exactly 1, so wordsLeft has to include the word in hand.
    // With 1 left the event says true and 1; with 0 left it says false and 0.
    return data.Add(Names::IsLastWord, wordsLeft == 1)
        .Add(Names::LeftWords, wordsLeft)
        .Add(Names::TriesCount, triesCount)
        .Add(Names::LevelTime, levelTime);
}

// A null location gives empty data, so the event still goes out, just without the location
// parameter.
Data LocationData(const Levels::LocationItem* location)
{
    return location ? Data().Add(Names::Location, location->LocationIndex()) : Data();
}

// The common start of four of the Clothes events. TrackClothesFixDayQuestion builds its own data
// and sends neither game day nor session number.
Data ChainDayData(int dayInChain)
{
    return Data().Add(Names::DayInChain, dayInChain).AddGameDay().AddSessionNumber();
}

void OnApplicationPause(bool paused)
{
    // Coming back to the foreground counts as an app launch. The counters are told of both
    // directions, since they measure the time in the foreground.
    if (!paused)
        AnalyticsController::TrackAppLaunch();
    Counters().OnApplicationPause(paused);
}

void OnApplicationQuit()
{
    Counters().OnApplicationQuit();
}

/// The next count of a counter that a save edited by hand may hold at its largest.
int OneMore(int count)
{
    // Adding one to the largest int would overflow, which is undefined for signed numbers, so that
    // count stays as it is: 41 gives 42, but 2147483647 gives 2147483647.
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

void OnGameAction(EGameAction action, const ActionData&)
{
    AnalyticsAdditionalData& counters = Counters();
    // This counter is a field of the current run that starts at 0, so it takes a plain increment,
    // while the session numbers below come from the store and go through OneMore.
    if (action == EGameAction::LevelRewarded)
        ++counters.LevelsCompletedPerSession;
    else if (action == EGameAction::SessionStart)
    {
        // The setter takes a greater number as the beginning of a session, so this does more than
        // count: when 7 becomes 8, session 8 begins.
        counters.SetSessionNumber(OneMore(counters.SessionNumber()));
        counters.SetSessionNumberPerDay(OneMore(counters.SessionNumberPerDay()));
    }
}

// Reports a change of group as a removal and an addition. Going from "a" to "b" sends remove for
// "a" and then add for "b"; with no earlier group only the add is sent, and setting the same group
// again sends nothing.
void OnAbTestGroupSet(const std::string& group)
{
    // A copy, because AbTestName returns a reference to a string that belongs to the counters; the
    // old name stays fixed here while the events go out.
    const std::string previous = Counters().AbTestName();
    Log::Info("AnalyticsController ab_group remote set:{} previos:{}", group, previous);
    if (group == previous)
        return;

    if (!previous.empty())
        AnalyticsController::TrackNewAbTestGroup(previous, "remove");
    AnalyticsController::TrackNewAbTestGroup(group, "add");
    // The new name is stored last. TrackEvent fills Ab_group from the stored name, so both events
    // above still carry the old group there, while Ab_group_name holds the group being removed or
    // added. Stored earlier, the new group would appear on its predecessor's removal.
    Counters().SetAbTestName(group);
}

void OnRemoteValueSet(ERemoteConfigKey key, const std::string& value)
{
    // Only these two keys lead to an event here. The group is compared with the stored one first,
    // whereas a segment is reported each time it is set, even to the same value.
    if (key == ERemoteConfigKey::ab_test_group_name)
        OnAbTestGroupSet(value);
    else if (key == ERemoteConfigKey::segment_test_name)
        AnalyticsController::TrackSegment(value);
}
} // namespace

void AnalyticsController::Initialize()
{
    // The counters' clock starts with their first use.
    AdditionalData();
    // The handlers are free functions that reach the counters through AdditionalData, so no
    // controller object has to stay alive for these subscriptions.
    AppLifecycleHub::Instance()->onApplicationPause.Add(OnApplicationPause);
    AppLifecycleHub::Instance()->onApplicationQuit.Add(OnApplicationQuit);
    GameEventsManager::onHappenedGlobalAction.Add(OnGameAction);
    RemoteConfigController::onSetParameter.Add(OnRemoteValueSet);
}

// The object is built at the first call, and every later call gets the same one. Building it reads
// the clock for the start values of its time fields, so the moment of that first call matters.
AnalyticsAdditionalData& AnalyticsController::AdditionalData()
{
    static AnalyticsAdditionalData additional;
    return additional;
}

std::string AnalyticsController::GetLevelTime(int seconds)
{
    // Finds the first row that begins after the given time; the row before it is the range that
    // holds the time. For 75 seconds that is the 120 row, so the result is "1m". Exactly 60 also
    // gives "1m", since upper_bound passes over equal values, and 4000 runs to the end of the
    // table and gives "30m".
    const auto above = std::ranges::upper_bound(Times, seconds, {}, &DurationLabel::fromSeconds);
    // A negative time has no row before it, and stepping back from the first row would leave the
    // array. It gives "0", which differs from the "0s" of 0 to 4 seconds.
    return above == std::begin(Times) ? "0" : std::prev(above)->label;
}

// The way out for events with parameters. The data is taken by value, so adding the group does not
// change the caller's object.
void AnalyticsController::TrackEvent(EAnalyticsEvent eventId, AnalyticsEventData data, Flags flags)
{
    // Without a manager the event is dropped, not kept for later. Counters that a Track method has
    // already changed stay changed.
    const auto manager = AnalyticsManager::Instance();
    if (!manager)
        return;
    // A group that the caller has put in wins over the stored one. Otherwise the stored name is
    // added even when it is empty.
    if (!FindParameter(data.Parameters(), Names::Ab_group))
        data.Add(Names::Ab_group, Counters().AbTestName());
    manager->TrackEvent(eventId, data.Parameters(), flags);
}

// For events without parameters, such as TrackClearAppData. No A/B group is added on this path.
void AnalyticsController::TrackEvent(EAnalyticsEvent eventId, Flags flags)
{
    if (const auto manager = AnalyticsManager::Instance())
        manager->TrackEvent(eventId, flags);
}

void AnalyticsController::TrackFirstAppLaunch(Flags flags)
{
    TrackEvent(Id::FirstAppLaunch, Data().AddLocalization(), flags);
}

// Besides direct calls, OnApplicationPause calls this on each return to the foreground, so one run
// of the app can send several launches.
void AnalyticsController::TrackAppLaunch(Flags flags)
{
    TrackEvent(Id::AppLaunch, LaunchData(), flags);
}

// Only sends the event. The session numbers are raised in OnGameAction, so the SessionStart action
// has to come first if the event is to carry the new number.
void AnalyticsController::TrackSessionStart(Flags flags)
{
    TrackEvent(Id::SessionStart, LaunchData(), flags);
}

void AnalyticsController::TrackAppLaunchInDay(Flags flags)
{
    TrackEvent(Id::AppLaunchInDay, LaunchData(), flags);
}

void AnalyticsController::TrackNewAbTestGroup(const std::string& groupName, const std::string& action, Flags flags)
{
    TrackEvent(Id::ab_group, Data().Add(Names::Action, action).Add(Names::Ab_group_name, groupName), flags);
    // Asks this core to send its buffer at once, so that the change of group does not wait among
    // other buffered events. A switch between two groups gets here twice, after the remove and
    // after the add. Without the core the step is skipped.
    if (const auto core = YandexAppMetricaAnalyticsManagerCore::Instance())
        core->SendEventsBuffer();
}

// Reports a group name as an item, in an event separate from the ab_group one, and neither
// compares nor stores it.
void AnalyticsController::TrackAbTestGroup(const std::string& groupName, Flags flags)
{
    TrackEvent(Id::AbTestGroup, Data().Add(Names::ItemId, groupName), flags);
}

void AnalyticsController::TrackSegment(const std::string& segmentName, Flags flags)
{
    TrackEvent(Id::Segment, Data().Add(Names::ItemId, segmentName), flags);
}

void AnalyticsController::TrackCampaign(const std::string& campaignName, Flags flags)
{
    // Read before SetCampaign is called below, so the comparison is with the campaign known up to
    // now.
    const std::string stored = PlayerPrefsManager::GetString(EPlayerPrefsKey::ads_campaign, "", EPrefsScope::Global);
    // An empty or unchanged name sends no event, so repeated reports of one campaign count once it
    // is stored as a single change.
    if (!campaignName.empty() && campaignName != stored)
        TrackEvent(Id::Campaign, Data().Add(Names::ItemId, campaignName), flags);
    // Runs in every case, also for an empty or unchanged name; the condition above covers the
    // event alone.
    RemoteConfigController::SetCampaign(campaignName);
}

void AnalyticsController::TrackFirebaseRemoteConfigLoaded(bool success, double seconds, bool newUser, Flags flags)
{
    // The cast cuts off the fraction, so a load of 2.9 seconds is reported as 2 and one under a
    // second as 0.
    const Data data =
        Data().Add(Names::Success, success).Add(Names::Time, static_cast<int>(seconds)).Add(Names::NewUser, newUser);
    TrackEvent(Id::FirebaseRemoteConfigLoaded, data, flags);
}

void AnalyticsController::TrackClearAppData(Flags flags)
{
    TrackEvent(Id::ClearAppData, flags);
}

void AnalyticsController::TrackOpenByDynamicLink(const std::string& url, Flags flags)
{
    TrackEvent(Id::OpenByDynamicLink, Data().Add(Names::Uri, url), flags);
}

void AnalyticsController::TrackNotificationNarrativeResult(MemberName result, Flags flags)
{
    TrackEvent(Id::NotificationNarrativeResult, Data().Add(Names::Result, result.text), flags);
}

void AnalyticsController::TrackNotificationRequestResult(bool result, Flags flags)
{
    TrackEvent(Id::NotificationRequestResult, Data().Add(Names::Result, ParameterText(result)), flags);
}

void AnalyticsController::TrackNotificationClick(int id, Flags flags)
{
    TrackEvent(Id::Notification_Click, ProgressData().Add(Names::ItemId, id), flags);
}

void AnalyticsController::TrackNotificationOpen(const std::string& messageId, const std::string& messageType,
                                                Flags flags)
{
    const Data data = ProgressData().Add(Names::ItemId, messageId).Add(Names::ItemType, messageType);
    TrackEvent(Id::Notification_Opened, data, flags);
}

void AnalyticsController::TrackButtonClick(EScreenId windowId, EButtonId buttonId, Flags flags)
{
    TrackEvent(Id::ButtonClick, WindowData(windowId).Add(Names::ButtonId, EnumName(buttonId)), flags);
}

void AnalyticsController::TrackWindowShow(EScreenId windowId, Flags flags)
{
    TrackEvent(Id::WindowShow, WindowData(windowId), flags);
}

// showTime has to be in UTC, because it is subtracted from the UTC clock; a local time would shift
// the result by the zone's offset.
void AnalyticsController::TrackWindowHide(EScreenId windowId, DateTime showTime, Flags flags)
{
    // Whole seconds, cut toward zero: 2999 milliseconds give 2, and -400 give 0, which still
    // passes the check below.
    const std::int64_t seconds = (Clock::UtcNow() - showTime).TotalMilliseconds() / TimeSpan::Second;
    // The clock can be set back while a window is open. A result of -1 or less sends no event, so
    // no negative duration is reported.
    if (seconds >= 0)
        TrackEvent(Id::WindowHide, WindowData(windowId).Add(Names::Time, static_cast<int>(seconds)), flags);
}

void AnalyticsController::TrackRateUsClick(EScreenId windowId, Flags flags)
{
    TrackEvent(Id::RateUsClick, WindowData(windowId).AddCurrentLevel(), flags);
}

void AnalyticsController::TrackSendEmail(Flags flags)
{
    TrackEvent(Id::SendEmail, Data().AddCurrentLevel(), flags);
}

void AnalyticsController::TrackShareGameLink(Flags flags)
{
    TrackEvent(Id::ShareGameLink, Data().AddCurrentLevel(), flags);
}

void AnalyticsController::TrackShareScreenshotAsk(bool share, Flags flags)
{
    TrackEvent(Id::ShareScreenshotAsk, Data().Add(Names::Result, share).AddCurrentLevel(), flags);
}

void AnalyticsController::TrackFbLikeForCoins(int coins, Flags flags)
{
    const Data data = Data().Add(Names::Coins, coins).AddCurrentLevel().AddLocalization().AddPlayerCoins();
    TrackEvent(Id::FbLikeForCoins, data, flags);
}

void AnalyticsController::TrackFbFirstLoginSuccess(int coins, Flags flags)
{
    const Data data = Data().Add(Names::Coins, coins).AddCurrentLevel().AddLocalization().AddPlayerCoins();
    TrackEvent(Id::FbFirstLoginSuccess, data, flags);
}

void AnalyticsController::TrackPlayFabActivateAnswer(MemberName answer, Flags flags)
{
    const Data data = Data().AddCurrentLevel().AddGameDay().AddSessionNumber().Add(Names::Answer, answer.text);
    TrackEvent(Id::PlayFab_ActivateAnswer, data, flags);
}

void AnalyticsController::TrackLevelStart(Level levelItem, bool hardMode, bool skippedStartScreen, Flags flags)
{
    // The mode comes from the level's location, not from the mode stored in the counters. Without
    // a level it is None, and LocationToMode, which logs an error for an unknown location, is not
    // called.
    const EGameMode mode =
        levelItem ? AnalyticsAdditionalData::LocationToMode(levelItem->LocationIndex) : EGameMode::None;
    // The loading time runs from the last TriggerStartLevelLoading, so that call has to come
    // before the load. If it never came, the time is measured from the creation of the counters.
    const Data data = Data()
                          .Add(Names::UseHard, hardMode)
                          .AddLevelItem(levelItem)
                          .AddLocalization()
                          .AddGameDay()
                          .AddSessionNumber()
                          .AddSessionNumberPerDay()
                          .AddLevelsCompleted()
                          .AddLevelsCompletedPerSession()
                          .AddTimeInApp()
                          .AddPlayerCoins()
                          .Add("skippedStartScreen", skippedStartScreen)
                          .Add("loading_time_ms", Counters().MeasureLevelStartTime())
                          .Add(Names::GameMode, EnumName(mode));
    TrackEvent(Id::LevelStart, data, flags);
}

void AnalyticsController::TrackLevelComplete(Level levelItem, int seconds, bool hardMode, Flags flags)
{
    // The duration goes out twice, as a range label for grouping and as the exact number: 75
    // seconds are sent as "1m" and 75.
    const Data data = Data()
                          .Add(Names::UseHard, hardMode)
                          .Add(Names::Time, GetLevelTime(seconds))
                          .Add(Names::LevelTime, seconds)
                          .AddLevelItem(levelItem)
                          .AddLocalization()
                          .AddGameDay()
                          .AddSessionNumber()
                          .AddLevelsCompletedPerSession()
                          .AddSessionNumberPerDay()
                          .AddTimeInApp()
                          .AddPlayerCoins();
    TrackEvent(Id::LevelComplete, data, flags);
}

void AnalyticsController::TrackChangeGameMode(EGameMode mode, EGameMode prevMode, Flags flags)
{
    // The number of entries into the new mode is read as it stands. For it to include this entry,
    // IncrementGameModeEnterNumber has to be called before this method.
    const Data data = Data()
                          .AddGameDay()
                          .AddSessionNumber()
                          .Add(Names::GameMode, EnumName(mode))
                          .Add(Names::PreviousGameMode, EnumName(prevMode))
                          .Add(Names::ModeEnterNumber, Counters().GetGameModeEnterNumber(mode));
    TrackEvent(Id::ChangeGameMode, data, flags);
}

void AnalyticsController::TrackWordComplete(std::u16string_view word, int levelTime, int wordsLeft, int triesCount,
                                            Flags flags)
{
    // Goes through the stored counter, with OneMore holding it at the largest int. The word is
    // counted even if TrackEvent then drops the event.
    Counters().SetSolvedWords(OneMore(Counters().SolvedWords()));
    Data data;
    // An empty word is left out here just as WordData leaves out its letter count; the event is
    // still sent with the remaining parameters.
    if (!word.empty())
        data.Add(Names::Word, ToUtf8(word));
    TrackEvent(Id::WordComplete, WordData(data, word, levelTime, wordsLeft, triesCount).AddCurrentLevel(), flags);
}

// A try raises no counter, and the event carries the length of the word but not its text, unlike
// TrackWordComplete.
void AnalyticsController::TrackWordTry(std::u16string_view word, int levelTime, int wordsLeft, int triesCount,
                                       bool isTrashOrSplash, bool isDuplicate, Flags flags)
{
    const Data data = WordData({}, word, levelTime, wordsLeft, triesCount)
                          .Add(Names::IsTrashOrSplash, isTrashOrSplash)
                          .Add(Names::IsDuplicate, isDuplicate)
                          .AddCurrentLevel();
    TrackEvent(Id::WordTry, data, flags);
}

void AnalyticsController::TrackUsedZoomingForLevel(bool used, Flags flags)
{
    TrackEvent(Id::UsedZoomingForLevel, Data().Add(Names::Used, ParameterText(used)).AddCurrentLevel(), flags);
}

void AnalyticsController::TrackCompleteExtraWords(int count, Flags flags)
{
    TrackEvent(Id::CompleteExtraWords, Data().Add(Names::Count, count).AddCurrentLevel().AddLocalization(), flags);
}

// Keeps two counts, one for all hints together in the counters and one for each kind of hint in
// the preferences. Only the second goes into the event by name, as HintNumber.
void AnalyticsController::TrackUsedHint(EInventoryItem inventoryItem, Flags flags)
{
    const std::string item = EnumName(inventoryItem);
    // The new count includes this use, so the first use of an item reads 0 and reports 1. The
    // item's name is part of the preference key, so renaming an enumerator would start its count
    // again from 0.
    const int uses =
        OneMore(PlayerPrefsManager::GetInt(EPlayerPrefsKey::hint_use_number, item, 0, EPrefsScope::Global));
    Counters().SetUsedHints(OneMore(Counters().UsedHints()));
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::hint_use_number, item, uses, EPrefsScope::Global);
    const Data data = Data().Add(Names::ItemId, item).Add(Names::HintNumber, uses).AddCurrentLevel().AddPlayerCoins();
    TrackEvent(Id::UsedHint, data, flags);
}

void AnalyticsController::TrackUsedShuffle(Flags flags)
{
    // Counts for this run only; the field is not stored.
    ++Counters().ShufflesInSession;
    TrackEvent(Id::UsedShuffle, Data().AddCurrentLevel().AddLocalization(), flags);
}

void AnalyticsController::TrackUsedTempBonus(MemberName bonus, int count, int time, Flags flags)
{
    const Data data =
        Data().Add(Names::ItemId, bonus.text).Add(Names::Count, count).Add(Names::Time, time).AddCurrentLevel();
    TrackEvent(Id::UsedTempBonus, data, flags);
}

void AnalyticsController::TrackSpecialModeLifeAllRestore(Flags flags)
{
    TrackEvent(Id::SpecialMode_LifeAllRestore, ProgressData().AddPlayerCoins(), flags);
}

void AnalyticsController::TrackLocationComplete(int location, int levels, Flags flags)
{
    const Data data = Data().Add(Names::Location, location).Add(Names::Count, levels).AddLocalization();
    TrackEvent(Id::LocationComplete, data, flags);
}

void AnalyticsController::TrackLocationAutoUpgradeAnswer(Location locationItem, MemberName answer, Flags flags)
{
    const Data data = LocationData(locationItem).Add(Names::Answer, answer.text).AddLocalization();
    TrackEvent(Id::Location_AutoUpgrade_Answer, data, flags);
}

void AnalyticsController::TrackLocationAutoUpgradeUse(Location locationItem, Flags flags)
{
    TrackEvent(Id::Location_AutoUpgrade_Use, LocationData(locationItem).AddLocalization(), flags);
}

void AnalyticsController::TrackLocationScreenOpened(Flags flags)
{
    TrackEvent(Id::LocationScreenOpened, Data().AddCurrentLevel().AddCurrentLocation().AddSessionNumber(), flags);
}

void AnalyticsController::TrackLocationUpgrade(MemberName upgradeId, MemberName state, Flags flags)
{
    const Data data =
        Data().Add(Names::ItemId, upgradeId.text).Add(Names::UpgradeState, state.text).AddGameDay().AddCurrentLevel();
    TrackEvent(Id::LocationUpgrade, data, flags);
}

void AnalyticsController::TrackBackNarrativeUsed(MemberName upgradeItem, MemberName upgradeState, Flags flags)
{
    const Data data = Data()
                          .Add(Names::ObjectId, upgradeItem.text)
                          .Add(Names::UpgradeState, upgradeState.text)
                          .AddGameDay()
                          .AddCurrentLevel()
                          .AddSessionNumber();
    TrackEvent(Id::BackNarrativeUsed, data, flags);
}

void AnalyticsController::TrackInteractiveUsed(MemberName upgradeId, Flags flags)
{
    TrackEvent(Id::InteractiveUsed, Data().AddCurrentLevel().Add(Names::ItemId, upgradeId.text), flags);
}

// The balance from AddPlayerCoins goes next to the amount of the change. Nothing here alters the
// balance, so the caller's order decides whether the event shows it before or after the coins are
// added.
void AnalyticsController::TrackCoinsIncrease(int coins, ERewardsReason reason, Flags flags)
{
    const Data data = ProgressData().AddPlayerCoins().Add(Names::Coins, coins).Add(Names::Reason, EnumName(reason));
    TrackEvent(Id::CoinsIncrease, data, flags);
}

// The amount is sent as it was passed, without a change of sign; the event's id is what tells
// spending from earning.
void AnalyticsController::TrackCoinsDecrease(int coins, ERewardsReason reason, Flags flags)
{
    const Data data = ProgressData().AddPlayerCoins().Add(Names::Coins, coins).Add(Names::Reason, EnumName(reason));
    TrackEvent(Id::CoinsDecrease, data, flags);
}

void AnalyticsController::TrackShopOpenedInGame(Flags flags)
{
    const Data data =
        Data().AddGameDay().AddCurrentLevel().AddSessionNumber().AddSessionNumberPerDay().AddPlayerCoins();
    TrackEvent(Id::ShopOpenedInGame, data, flags);
}

void AnalyticsController::TrackShopCoinsPurchase(const std::string& itemId, int coins, Flags flags)
{
    const Data data = Data()
                          .AddCurrentLevel()
                          .AddPlayerCoins()
                          .AddGameDay()
                          .AddSessionNumber()
                          .Add(Names::ItemId, itemId)
                          .Add(Names::Coins, coins);
    TrackEvent(Id::ShopCoinsPurchase, data, flags);
}

void AnalyticsController::TrackSaleNoAdsOpened(std::optional<EGameAction> action, Flags flags)
{
    Data data = Data().AddCurrentLevel();
    // With no action the parameter is left out altogether, so the event has no placeholder value
    // to filter.
    if (action)
        data.Add(Names::ActionType, EnumName(*action));
    TrackEvent(Id::SaleNoAdsOpened, data, flags);
}

void AnalyticsController::TrackShowMonetizationScreen(EScreenId screenId, Flags flags)
{
    const Data data = Data().AddGameDay().AddPlayerCoins().AddCurrentLevel().AddSessionNumber().Add(Names::WindowId,
                                                                                                    EnumName(screenId));
    TrackEvent(Id::ShowMonetizationScreen, data, flags);
}

void AnalyticsController::TrackInterstitialShown(EAdsPlacement placement, Flags flags)
{
    TrackEvent(Id::InterstitialShown, PlacementData(placement).AddCurrentLevel().AddSessionNumber().AddGameDay(),
               flags);
}

void AnalyticsController::TrackInterstitialComplete(EAdsPlacement placement, EAdsShownResult result, Flags flags)
{
    // Counted before the data is built, so that the stored number already includes this ad. The
    // result is not looked at: each call counts, whichever way the ad ended.
    PlayerPrefsManager::IncInt(EPlayerPrefsKey::ads_inter_number, 1, EPrefsScope::Global);
    ++Counters().InterInSession;
    // Local time, as the field requires; the UTC clock used for the session times would not be
    // comparable with it.
    Counters().InterShowLastTime = Clock::Now();
    const Data data = Data()
                          .Add(Names::Result, EnumName(result))
                          .Add(Names::Placement, PlacementName(placement))
                          .AddAdsInterNumber()
                          .AddCurrentLevel()
                          .AddGameDay()
                          .AddPlayerCoins()
                          .AddSessionNumber();
    TrackEvent(Id::InterstitialComplete, data, flags);
}

// A failed show only sends its event. The stored number of ads, the session count and the time of
// the last show stay as they were.
void AnalyticsController::TrackInterstitialShowFailed(EAdsPlacement placement, Flags flags)
{
    TrackEvent(Id::InterstitialShowFailed, PlacementData(placement), flags);
}

void AnalyticsController::TrackRewardedShown(EAdsPlacement placement, Flags flags)
{
    TrackEvent(Id::RewardedShown, PlacementData(placement).AddCurrentLevel().AddSessionNumber().AddGameDay(), flags);
}

void AnalyticsController::TrackRewardedComplete(EAdsPlacement placement, EAdsShownResult result, Flags flags)
{
    // Raised first for the same reason as in TrackInterstitialComplete. There is no session count
    // for rewarded ads, only this stored number and the time below.
    PlayerPrefsManager::IncInt(EPlayerPrefsKey::ads_rewarded_number, 1, EPrefsScope::Global);
    Counters().RewardedShowLastTime = Clock::Now();
    const Data data = Data()
                          .Add(Names::Result, EnumName(result))
                          .Add(Names::Placement, PlacementName(placement))
                          .AddAdsRewardedNumber()
                          .AddCurrentLevel()
                          .AddGameDay()
                          .AddPlayerCoins()
                          .AddSessionNumber()
                          .AddSessionNumberPerDay();
    TrackEvent(Id::RewardedComplete, data, flags);
}

void AnalyticsController::TrackRewardedShowFailed(EAdsPlacement placement, Flags flags)
{
    TrackEvent(Id::RewardedShowFailed, PlacementData(placement), flags);
}

void AnalyticsController::TrackAdsRewardedForCoins(EAdsPlacement placement, int coins, Flags flags)
{
    // TrackRewardedComplete has already counted this ad.
    const Data data = PlacementData(placement)
                          .Add(Names::Coins, coins)
                          .AddAdsRewardedNumber()
                          .AddCurrentLevel()
                          .AddGameDay()
                          .AddPlayerCoins()
                          .AddSessionNumber()
                          .AddSessionNumberPerDay();
    TrackEvent(Id::AdsRewardedForCoins, data, flags);
}

void AnalyticsController::TrackChestOpening(EScreenId windowId, const std::string& rewardId, Flags flags)
{
    const Data data = Data()
                          .AddCurrentLevel()
                          .AddGameDay()
                          .AddSessionNumber()
                          .Add(Names::WindowId, EnumName(windowId))
                          .Add(Names::RewardId, rewardId);
    TrackEvent(Id::ChestOpening, data, flags);
}

void AnalyticsController::TrackDailyRewardShow(Flags flags)
{
    TrackEvent(Id::DailyRewardShow, Data(), flags);
}

void AnalyticsController::TrackDailyRewardAdsShown(EAdsType adsType, Flags flags)
{
    TrackEvent(Id::DailyRewardAdsShown, Data().Add(Names::ItemType, EnumName(adsType)), flags);
}

void AnalyticsController::TrackDailyRewardAdsComplete(EAdsType adsType, EAdsShownResult result, Flags flags)
{
    const Data data = Data().Add(Names::ItemType, EnumName(adsType)).Add(Names::Result, EnumName(result));
    TrackEvent(Id::DailyRewardAdsComplete, data, flags);
}

void AnalyticsController::TrackDailyTaskComplete(MemberName item, int count, const std::string& rewardUID, Flags flags)
{
    // The count goes out as text here, while TrackCompleteExtraWords sends its count as a number;
    // reports that read both have to allow for the two types.
    const Data data = Data()
                          .Add(Names::ItemId, item.text)
                          .Add(Names::Count, std::to_string(count))
                          .Add(Names::RewardId, rewardUID)
                          .AddGameDay()
                          .AddCurrentLevel()
                          .AddSessionNumber()
                          .AddSessionNumberPerDay();
    TrackEvent(Id::DailyTaskComplete, data, flags);
}

void AnalyticsController::TrackDailyTaskClaim(MemberName item, const std::string& rewardUID, int sessionComplete,
                                              Flags flags)
{
    // sessionComplete is the number of the session in which the task was completed. Completed in
    // session 9 and claimed in session 12 gives 3; a claim in the same session gives 0.
    const Data data = Data()
                          .Add(Names::ItemId, item.text)
                          .Add(Names::RewardId, rewardUID)
                          .Add(Names::SessionsBeforeClaimReward, Counters().SessionNumber() - sessionComplete)
                          .AddGameDay()
                          .AddCurrentLevel()
                          .AddSessionNumber()
                          .AddSessionNumberPerDay();
    TrackEvent(Id::DailyTaskClaim, data, flags);
}

void AnalyticsController::TrackDailyTaskCompleteAll(Flags flags)
{
    const Data data = Data().AddGameDay().AddCurrentLevel().AddSessionNumber().AddSessionNumberPerDay();
    TrackEvent(Id::DailyTaskCompleteAll, data, flags);
}

void AnalyticsController::TrackAchievementComplete(MemberName item, int count, const std::string& rewardUID, int level,
                                                   Flags flags)
{
    // Step holds the level of the achievement, which is separate from the game level that
    // AddCurrentLevel adds.
    const Data data = Data()
                          .Add(Names::ItemId, item.text)
                          .Add(Names::Step, std::to_string(level))
                          .Add(Names::Count, std::to_string(count))
                          .Add(Names::RewardId, rewardUID)
                          .AddSessionNumber()
                          .AddCurrentLevel();
    TrackEvent(Id::AchievementComplete, data, flags);
}

void AnalyticsController::TrackAchievementClaim(MemberName item, const std::string& rewardUID, int sessionComplete,
                                                int level, Flags flags)
{
    // The sessions between completion and claim are worked out as in TrackDailyTaskClaim, but the
    // current session number itself is not sent with this event.
    const Data data = Data()
                          .Add(Names::ItemId, item.text)
                          .Add(Names::RewardId, rewardUID)
                          .Add(Names::Step, std::to_string(level))
                          .Add(Names::SessionsBeforeClaimReward, Counters().SessionNumber() - sessionComplete);
    TrackEvent(Id::AchievementClaim, data, flags);
}

void AnalyticsController::TrackAchievementCompleteFull(MemberName item, Flags flags)
{
    TrackEvent(Id::AchievementCompleteFull, Data().Add(Names::ItemId, item.text), flags);
}

void AnalyticsController::TrackNarrativeShown(MemberName narrativeType, Flags flags)
{
    TrackEvent(Id::NarrativeShown, Data().Add(Names::ItemId, narrativeType.text), flags);
}

void AnalyticsController::TrackQuestionNarrativeResult(MemberName narrativeType, MemberName result, Flags flags)
{
    const Data data = Data().Add(Names::ItemId, narrativeType.text).Add(Names::Result, result.text);
    TrackEvent(Id::QuestionNarrativeResult, data, flags);
}

void AnalyticsController::TrackBookOpened(Flags flags)
{
    TrackEvent(Id::BookOpened, Data().AddSessionNumber(), flags);
}

void AnalyticsController::TrackBookTapChar(int locationIndex, Flags flags)
{
    TrackEvent(Id::BookTapChar, Data().Add(Names::Location, locationIndex), flags);
}

void AnalyticsController::TrackBookStartLevel(Level level, Flags flags)
{
    // Both parameters are read from the level, so without one there is nothing to report and no
    // event is sent.
    if (level)
        TrackEvent(Id::BookStartLevel,
                   Data().Add(Names::Level, level->LevelIndexString()).Add(Names::LevelUID, level->LevelUID), flags);
}

// The Clothes methods send events whose ids begin with D7dailyTask, so search the reports by the
// id and not by the method's name. This one arrives as D7dailyTaskComplete.
void AnalyticsController::TrackClothesGetBox(int dayInChain, Flags flags)
{
    TrackEvent(Id::D7dailyTaskComplete, ChainDayData(dayInChain).AddCurrentLevel(), flags);
}

void AnalyticsController::TrackClothesFixDayQuestion(int dayInChain, bool answer, Flags flags)
{
    TrackEvent(Id::D7dailyTaskQuestion, Data().Add(Names::DayInChain, dayInChain).Add(Names::Answer, answer), flags);
}

// The one user of ChainDayData that does not add the current level.
void AnalyticsController::TrackClothesNewDay(int dayInChain, Flags flags)
{
    TrackEvent(Id::D7dailyTaskStart, ChainDayData(dayInChain), flags);
}

void AnalyticsController::TrackClothesClaimReward(int dayInChain, Flags flags)
{
    TrackEvent(Id::D7dailyTaskClaimReward, ChainDayData(dayInChain).AddCurrentLevel(), flags);
}

// Arrives as D7dailyTaskDiaryNewPage; D7dailyTaskComplete belongs to TrackClothesGetBox.
void AnalyticsController::TrackClothesComplete(int dayInChain, Flags flags)
{
    TrackEvent(Id::D7dailyTaskDiaryNewPage, ChainDayData(dayInChain).AddCurrentLevel(), flags);
}

void AnalyticsController::TrackStickersGet(MemberName stickersType, Flags flags)
{
    const Data data =
        Data().Add(Names::StickerType, stickersType.text).AddGameDay().AddSessionNumber().AddCurrentLevel();
    TrackEvent(Id::StickerGet, data, flags);
}

// Only reports. The WatchedAdsForSticker flag in the counters is not set here, so the caller has
// to handle it.
void AnalyticsController::TrackStickersShowAds(Flags flags)
{
    TrackEvent(Id::StickerShowAds, Data().AddGameDay().AddSessionNumber().AddCurrentLevel(), flags);
}

// Sends the same parameters as TrackStickersGet, so only the event's id tells receiving a sticker
// from taking its reward.
void AnalyticsController::TrackStickersTakeReward(MemberName stickersType, Flags flags)
{
    const Data data =
        Data().Add(Names::StickerType, stickersType.text).AddGameDay().AddSessionNumber().AddCurrentLevel();
    TrackEvent(Id::StickerTakeReward, data, flags);
}

} // namespace VELKO::Services
