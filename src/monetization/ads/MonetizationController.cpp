#include "monetization/ads/MonetizationController.h"

#include "app/player/PlayerDataManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/tasks/CoroutineExecutor.h"
#include "foundation/timers/StoredTime.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/offers/UISpecialOffer1Screen.h"
#include "monetization/offers/UISpecialOfferStarterKitScreen.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO::Ads
{
using namespace App;
using namespace Shop;

namespace
{
/// The remote value that switches a rule off.
constexpr int Off = -1;
constexpr int QuietSecondsForWords = 180;
constexpr int QuietSecondsForShuffles = 120;
constexpr int QuietSecondsForHints = 180;
constexpr float HintRuleDelay = 2;

constexpr int OfferShuffle = 5;
constexpr int SecondRewardMinSeconds = 5;
constexpr int SecondRewardMaxSeconds = 60;
constexpr int OfferRestDays = 3;
constexpr int StarterKitRestHours = 24;
constexpr int StarterKitBelowCoins = 50;

std::unique_ptr<MonetizationController> instance;

const Services::AnalyticsAdditionalData& Usage()
{
    return Services::AnalyticsController::AdditionalData();
}

void Note(const std::string& line)
{
    if (MonetizationController::EnableLogs)
        Log::Info("{}", line);
}

bool ReachedDay(int day)
{
    return Usage().CurrentGameDay() >= day;
}

bool ReachedSession(int session)
{
    return Usage().SessionNumber() >= session;
}

bool WasQuietFor(int seconds)
{
    return seconds != Off && (Clock::Now() - Usage().InterShowLastTime).TotalSeconds() > seconds;
}

bool IsPeriodOver(int total, int period)
{
    return period != Off && (period == 0 ? total : total % period) == 0;
}

void ShowIf(bool isDue, EAdsPlacement placement)
{
    if (isDue)
        AdsManager::ShowInterstitial(placement, nullptr, false);
}

void OnCloseBook()
{
    ShowIf(ReachedDay(RemoteConfigValues::ads_inter_diary_close_min_day()) &&
               ReachedSession(RemoteConfigValues::ads_inter_book_closed_start_session()) &&
               WasQuietFor(RemoteConfigValues::ads_inter_book_closed_start_delay_inter_s()),
           EAdsPlacement::interstitial_close_book);
}

void OnWordSolved()
{
    ShowIf(WasQuietFor(QuietSecondsForWords) && ReachedSession(1) &&
               IsPeriodOver(Usage().SolvedWords(), RemoteConfigValues::ads_inter_solved_word_count()),
           EAdsPlacement::interstitial_solved_words);
}

void OnShuffle()
{
    ShowIf(WasQuietFor(QuietSecondsForShuffles) && ReachedDay(RemoteConfigValues::ads_inter_shuffle_start_day()) &&
               ReachedSession(1) &&
               IsPeriodOver(Usage().ShufflesInSession, RemoteConfigValues::ads_inter_shuffle_count()),
           EAdsPlacement::interstitial_shuffle);
}

void OnHintUsed()
{
    ShowIf(WasQuietFor(QuietSecondsForHints) && ReachedSession(2) &&
               IsPeriodOver(Usage().UsedHints(), RemoteConfigValues::ads_inter_use_booster_count()),
           EAdsPlacement::interstitial_booster_use);
}

void OnReturnFromBackground()
{
    ShowIf(ReachedDay(RemoteConfigValues::ads_inter_from_minimize_start_day()) && ReachedSession(2),
           EAdsPlacement::interstitial_from_min);
}

void OnPopup(std::optional<EScreenId> screen)
{
    if (screen == EScreenId::ExtraWords)
        ShowIf(WasQuietFor(RemoteConfigValues::ads_inter_open_extrawords_delay_s()) && ReachedSession(2) &&
                   ReachedDay(1),
               EAdsPlacement::interstitial_open_extra);
    else if (screen == EScreenId::Achievements)
        ShowIf(WasQuietFor(RemoteConfigValues::ads_inter_open_achievments_delay_s()) && ReachedSession(1),
               EAdsPlacement::interstitial_open_achiev);
}
} // namespace

MonetizationController::MonetizationController()
{
    GameEventsManager::onHappenedGlobalAction.Add(this, &MonetizationController::OnGameAction);
    Note("MonetizationController -> Initialize");
}

void MonetizationController::MakeSingleton()
{
    if (!instance)
        instance.reset(new MonetizationController);
}

Ref<MonetizationController> MonetizationController::Instance()
{
    return instance.get();
}

bool MonetizationController::TryShowSpecialOffer()
{
    const DateTime now = Clock::Now();
    const bool hasRested = StoredTime::EndFrom(UISpecialOffer1Screen::LastTime(), TimeSpan::FromDays(OfferRestDays),
                                               now, "special_offer_1_last_time") <= now;
    const auto offer = UISpecialOffer1Screen::Instance();
    if (!offer || (UISpecialOffer1Screen::IsActivated() && (UISpecialOffer1Screen::IsActive() || !hasRested)))
        return false;
    offer->Show(true, false);
    return true;
}

void MonetizationController::OnLevelStart()
{
    const DateTime now = Clock::Now();
    const bool hasRested =
        StoredTime::EndFrom(UISpecialOfferStarterKitScreen::LastTime(), TimeSpan::FromHours(StarterKitRestHours), now,
                            "special_offer_starter_kit_last_time") <= now;
    if (!hasRested || ApplicationController::PlayerDataManager()->CoinsCount() >= StarterKitBelowCoins)
        return;
    Note("Offer starter try show. OnLevelStart");
    UISpecialOfferStarterKitScreen::Activate();
    if (const auto kit = UISpecialOfferStarterKitScreen::Instance())
        kit->Show(true, false);
}

void MonetizationController::OnGameAction(EGameAction action, const ActionData& data)
{
    switch (action)
    {
    case EGameAction::App_from_minimize: return OnReturnFromBackground();
    case EGameAction::Popup_Enable: return OnPopup(data.As<EScreenId>());
    case EGameAction::Diary_Close: return OnCloseBook();
    case EGameAction::Word_Solve: return OnWordSolved();
    case EGameAction::Shuffle_Finish: OnShuffle(); return OnOfferShuffle();
    case EGameAction::Hint: CoroutineExecutor::Perform(OnHintUsed, HintRuleDelay); return;
    case EGameAction::Ads_Rewarded_Shown: return OnRewardedShown();
    case EGameAction::Ads_Rewarded_Complete: return OnRewardedComplete();
    default: return;
    }
}

void MonetizationController::OnOfferShuffle()
{
    if (Usage().ShufflesInSession != OfferShuffle)
        return;
    Note("Offer special try show. OnOfferShuffle");
    TryShowSpecialOffer();
}

void MonetizationController::OnRewardedShown()
{
    const double seconds = (Clock::Now() - Usage().RewardedShowLastTime).TotalSeconds();
    if (seconds > SecondRewardMinSeconds && seconds < SecondRewardMaxSeconds)
        _secondRewardInShortTime = true;
}

void MonetizationController::OnRewardedComplete()
{
    if (!std::exchange(_secondRewardInShortTime, false))
        return;
    Note("Offer special try show. _secondRewardInShortTime");
    TryShowSpecialOffer();
}
} // namespace VELKO::Ads
