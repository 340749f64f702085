/*
 * Gives the rest of the game static calls for reporting events, grouped by feature, each with a
 * default set of services that the caller can override in the last argument. The generic
 * TrackEvent overloads take an event id with or without an AnalyticsEventData. On the receiving
 * side AnalyticsManager passes an event to the event cores whose flag is in the set, and holds it
 * back while there are none. AdditionalData exposes the usage counters that AnalyticsEventData
 * reads while it builds parameters, so a counter has to be updated before the event that reports
 * it.
 */
#pragma once

#include "engine/Engine.h"
#include "foundation/vocabulary/EAdsPlacement.h"
#include "foundation/vocabulary/EAdsShownResult.h"
#include "foundation/vocabulary/EAdsType.h"
#include "foundation/vocabulary/EAnalyticsFlags.h"
#include "foundation/vocabulary/EButtonId.h"
#include "foundation/vocabulary/EGameAction.h"
#include "foundation/vocabulary/EInventoryItem.h"
#include "foundation/vocabulary/ERewardsReason.h"
#include "foundation/vocabulary/EScreenId.h"
#include "services/analytics/AnalyticsAdditionalData.h"
#include "services/analytics/EAnalyticsEvent.h"

namespace VELKO::Levels
{
class LevelItem;
class LocationItem;
} // namespace VELKO::Levels

namespace VELKO::Services
{
// Passed by value below, which a declaration allows for an incomplete type; code that calls or
// defines that TrackEvent needs the full header.
class AnalyticsEventData;
}

namespace VELKO::Services
{
/// The name of a member of any enumeration. It keeps the features' own headers out of this one, which all include.
struct MemberName
{
    // Being implicit, it lets a caller pass an enumeration value straight to a MemberName
    // parameter. A plain string does not convert.
    template <NamedEnum E>
    MemberName(E value) : text(EnumName(value))
    {
    }
    std::string text;
};

/// The catalogue of analytics events. The last argument of each names the services that it goes to.
class AnalyticsController
{
public:
    using Flags = EAnalyticsFlags;
    using Level = const Levels::LevelItem*;
    using Location = const Levels::LocationItem*;

    static constexpr Flags All = Flags::ALL;
    // These sets nest: Social holds Basic, and Wide holds Social. A larger set adds services and
    // drops none.
    static constexpr Flags Basic = Flags::AppMetrica;
    static constexpr Flags Social = Basic | Flags::Facebook;
    // A core's flag has to share a bit with the set. AppMetrica, Facebook and Firebase are in
    // Wide, while Appodeal has to be added by hand, as TrackLevelStart does.
    static constexpr Flags Wide = Social | Flags::Firebase;

    /// Starts keeping the usage counters.
    static void Initialize();
    // Returns a reference, not a copy, so callers can update the counters in place.
    static AnalyticsAdditionalData& AdditionalData();
    /// The label of a level's duration, such as "45s" or "2m".
    static std::string GetLevelTime(int seconds);

    /// Adds the player's A/B group. Both forms drop the event while there is no analytics manager.
    static void TrackEvent(EAnalyticsEvent eventId, AnalyticsEventData data, Flags flags);
    // For an event without parameters of its own. A missing manager drops the event, but a manager
    // whose cores are not built yet keeps it for later.
    static void TrackEvent(EAnalyticsEvent eventId, Flags flags);

    // The application
    static void TrackFirstAppLaunch(Flags flags = All);
    // AnalyticsManager::Initialize calls this after it has built the cores, so that the launch can
    // go out at once.
    static void TrackAppLaunch(Flags flags = All);
    static void TrackSessionStart(Flags flags = All);
    static void TrackAppLaunchInDay(Flags flags = All);
    static void TrackNewAbTestGroup(const std::string& groupName, const std::string& action, Flags flags = Basic);
    // Takes the group name alone and goes to Facebook and Firebase too, while TrackNewAbTestGroup
    // adds an action and stays with AppMetrica by default.
    static void TrackAbTestGroup(const std::string& groupName, Flags flags = Wide);
    static void TrackSegment(const std::string& segmentName, Flags flags = Wide);
    /// Also selects the campaign.
    static void TrackCampaign(const std::string& campaignName, Flags flags = Wide);
    // A bool and a double convert into each other silently, so the compiler accepts `success` and
    // `seconds` in the wrong order.
    static void TrackFirebaseRemoteConfigLoaded(bool success, double seconds, bool newUser, Flags flags = All);
    static void TrackClearAppData(Flags flags = Basic);
    static void TrackOpenByDynamicLink(const std::string& url, Flags flags = Basic);
    static void TrackNotificationNarrativeResult(MemberName result, Flags flags = Basic);
    static void TrackNotificationRequestResult(bool result, Flags flags = Basic);
    static void TrackNotificationClick(int id, Flags flags = Basic);
    static void TrackNotificationOpen(const std::string& messageId, const std::string& messageType, Flags flags = All);

    // Screens and sharing
    static void TrackButtonClick(EScreenId windowId, EButtonId buttonId, Flags flags = Basic);
    // Takes no time. The matching TrackWindowHide needs the moment of showing, so the caller has
    // to keep it.
    static void TrackWindowShow(EScreenId windowId, Flags flags = Basic);
    /// `showTime` is UTC.
    static void TrackWindowHide(EScreenId windowId, DateTime showTime, Flags flags = Basic);
    static void TrackRateUsClick(EScreenId windowId, Flags flags = All);
    static void TrackSendEmail(Flags flags = Basic);
    static void TrackShareGameLink(Flags flags = Basic);
    static void TrackShareScreenshotAsk(bool share, Flags flags = Basic);
    static void TrackFbLikeForCoins(int coins, Flags flags = Social);
    static void TrackFbFirstLoginSuccess(int coins, Flags flags = Social);
    static void TrackPlayFabActivateAnswer(MemberName answer, Flags flags = Basic);

    // Levels
    static void TrackLevelStart(Level levelItem, bool hardMode, bool skippedStartScreen,
                                Flags flags = Wide | Flags::Appodeal);
    static void TrackLevelComplete(Level levelItem, int seconds, bool hardMode, Flags flags = Wide);
    // The new mode comes first. Both arguments have one type, so a swap compiles and reports the
    // change backwards.
    static void TrackChangeGameMode(EGameMode mode, EGameMode prevMode, Flags flags = Wide);
    // The word is a view, so its text must outlive the call. The three numbers share a type and
    // depend on their order.
    static void TrackWordComplete(std::u16string_view word, int levelTime, int wordsLeft, int triesCount,
                                  Flags flags = Basic);
    static void TrackWordTry(std::u16string_view word, int levelTime, int wordsLeft, int triesCount,
                             bool isTrashOrSplash, bool isDuplicate, Flags flags = Basic);
    static void TrackUsedZoomingForLevel(bool used, Flags flags = Basic);
    static void TrackCompleteExtraWords(int count, Flags flags = Wide);
    static void TrackUsedHint(EInventoryItem inventoryItem, Flags flags = Basic);
    static void TrackUsedShuffle(Flags flags = Basic);
    static void TrackUsedTempBonus(MemberName bonus, int count, int time, Flags flags = Basic);
    static void TrackSpecialModeLifeAllRestore(Flags flags = Basic);

    // Locations
    static void TrackLocationComplete(int location, int levels, Flags flags = Wide);
    static void TrackLocationAutoUpgradeAnswer(Location locationItem, MemberName answer, Flags flags = All);
    static void TrackLocationAutoUpgradeUse(Location locationItem, Flags flags = All);
    static void TrackLocationScreenOpened(Flags flags = Basic);
    // Both names accept any named enumeration, so passing the state before the id compiles.
    static void TrackLocationUpgrade(MemberName upgradeId, MemberName state, Flags flags = Social);
    static void TrackBackNarrativeUsed(MemberName upgradeItem, MemberName upgradeState, Flags flags = Basic);
    static void TrackInteractiveUsed(MemberName upgradeId, Flags flags = Basic);

    // Coins, the shop and ads
    static void TrackCoinsIncrease(int coins, ERewardsReason reason, Flags flags = Basic);
    static void TrackCoinsDecrease(int coins, ERewardsReason reason, Flags flags = Basic);
    static void TrackShopOpenedInGame(Flags flags = Basic);
    /// `coins` is the pack's price.
    static void TrackShopCoinsPurchase(const std::string& itemId, int coins, Flags flags = All);
    // The action is optional and comes before the flags, so a caller who sets the flags alone
    // passes {} first.
    static void TrackSaleNoAdsOpened(std::optional<EGameAction> action = {}, Flags flags = Basic);
    static void TrackShowMonetizationScreen(EScreenId screenId, Flags flags = Wide);
    // By default a show and a failed show stay with AppMetrica, while a completed one goes to
    // Facebook and Firebase too. The rewarded calls below follow the same split.
    static void TrackInterstitialShown(EAdsPlacement placement, Flags flags = Basic);
    static void TrackInterstitialComplete(EAdsPlacement placement, EAdsShownResult result, Flags flags = Wide);
    static void TrackInterstitialShowFailed(EAdsPlacement placement, Flags flags = Basic);
    static void TrackRewardedShown(EAdsPlacement placement, Flags flags = Basic);
    static void TrackRewardedComplete(EAdsPlacement placement, EAdsShownResult result, Flags flags = Wide);
    static void TrackRewardedShowFailed(EAdsPlacement placement, Flags flags = Basic);
    static void TrackAdsRewardedForCoins(EAdsPlacement placement, int coins, Flags flags = Wide);

    // Rewards. `sessionComplete` is the session in which the task was completed.
    static void TrackChestOpening(EScreenId windowId, const std::string& rewardId, Flags flags = Basic);
    static void TrackDailyRewardShow(Flags flags = Basic);
    static void TrackDailyRewardAdsShown(EAdsType adsType, Flags flags = Basic);
    static void TrackDailyRewardAdsComplete(EAdsType adsType, EAdsShownResult result, Flags flags = Social);
    static void TrackDailyTaskComplete(MemberName item, int count, const std::string& rewardUID, Flags flags = Social);
    static void TrackDailyTaskClaim(MemberName item, const std::string& rewardUID, int sessionComplete,
                                    Flags flags = Basic);
    static void TrackDailyTaskCompleteAll(Flags flags = Basic);
    static void TrackAchievementComplete(MemberName item, int count, const std::string& rewardUID, int level,
                                         Flags flags = Social);
    static void TrackAchievementClaim(MemberName item, const std::string& rewardUID, int sessionComplete, int level,
                                      Flags flags = Social);
    static void TrackAchievementCompleteFull(MemberName item, Flags flags = All);

    // The story and the collections
    static void TrackNarrativeShown(MemberName narrativeType, Flags flags = Basic);
    static void TrackQuestionNarrativeResult(MemberName narrativeType, MemberName result, Flags flags = Basic);
    static void TrackBookOpened(Flags flags = Basic);
    static void TrackBookTapChar(int locationIndex, Flags flags = Basic);
    static void TrackBookStartLevel(Level level, Flags flags = Basic);
    static void TrackClothesGetBox(int dayInChain, Flags flags = Basic);
    // The day comes first. An int and a bool convert silently, so a swap compiles: answer true and
    // day 3 in the wrong order arrive as day 1 with answer true.
    static void TrackClothesFixDayQuestion(int dayInChain, bool answer, Flags flags = Basic);
    static void TrackClothesNewDay(int dayInChain, Flags flags = Basic);
    static void TrackClothesClaimReward(int dayInChain, Flags flags = Basic);
    static void TrackClothesComplete(int dayInChain, Flags flags = Basic);
    static void TrackStickersGet(MemberName stickersType, Flags flags = Basic);
    static void TrackStickersShowAds(Flags flags = Basic);
    static void TrackStickersTakeReward(MemberName stickersType, Flags flags = Basic);
};
} // namespace VELKO::Services
