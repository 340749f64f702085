#pragma once

#include "engine/Engine.h"

namespace VELKO::Services
{
/// The services receive these names as they stand.
VELKO_ENUM(EAnalyticsEvent, int, FirstAppLaunch, ab_group, AppLaunch, SessionStart, AppLaunchInDay, ShopOpenedInGame,
           ShopCoinsPurchase, RateUsClick, SendEmail, ShareGameLink, ShareScreenshotAsk, WordComplete, WordTry,
           UsedZoomingForLevel, CompleteExtraWords, UsedHint, UsedShuffle, UsedTempBonus, InterstitialShown,
           InterstitialComplete, InterstitialShowFailed, RewardedShown, RewardedComplete, RewardedShowFailed,
           AdsRewardedForCoins, LevelStart, LevelComplete, LocationComplete, Location_AutoUpgrade_Answer,
           Location_AutoUpgrade_Use, Payment, SaleNoAdsOpened, FbLikeForCoins = 35, FbFirstLoginSuccess,
           LocationScreenOpened, LocationUpgrade, OpenByDynamicLink, ButtonClick, WindowShow, WindowHide,
           NotificationNarrativeResult, NotificationRequestResult, Notification_Click, Notification_Opened,
           CoinsIncrease, CoinsDecrease, DoubleCoinsByReward, BackNarrativeUsed, InteractiveUsed,
           QuestionNarrativeResult, NarrativeShown, DailyRewardShow, DailyRewardAdsShown, DailyRewardAdsComplete,
           Segment, AbTestGroup, Campaign, FirebaseRemoteConfigLoaded, ClearAppData, BookOpened, BookTapChar,
           BookStartLevel, DailyTaskComplete, DailyTaskClaim, DailyTaskCompleteAll, AchievementClaim,
           AchievementComplete, AchievementCompleteFull, ChestOpening, D7dailyTaskComplete, D7dailyTaskQuestion,
           D7dailyTaskStart, D7dailyTaskClaimReward, D7dailyTaskDiaryNewPage, SpecialMode_LifeAllRestore,
           PlayFab_ActivateAnswer, ChangeGameMode, ShowMonetizationScreen, StickerGet, StickerShowAds,
           StickerTakeReward);
} // namespace VELKO::Services
