/*
 * Runs AdsManager against an ad service whose answers each test chooses through home.SetBehaviour.
 * A test sets remote values if it needs them, calls StartAds, asks for an ad and lets time pass
 * with Wait; the note callback collects the results in the order they arrive.
 */
#include "monetization/ads/AdsManager.h"

#include "app/remote_config/RemoteConfigController.h"
#include "levels/model/LevelItem.h"
#include "monetization/ads/AdsConfigs.h"
#include "monetization/ads/AppodealAdsManager.h"
#include "support/PlatformTest.h"

namespace VELKO::Ads
{
using testing::ElementsAre;
using enum EAdsShownResult;

class AdsManagerTest : public PlatformTest
{
protected:
    static constexpr EAdsPlacement Anywhere = EAdsPlacement::default_;

    void StartAds(std::string_view behaviour = "{}")
    {
        // The behaviour must be set before the configs are initialized, because the first loads
        // follow from there. The steps give them time to finish.
        home.SetBehaviour(behaviour);
        AdsConfigs::Instance()->Initialize();
        Step(3);
    }

    std::vector<EAdsShownResult> results;
    const AdsCallback note = [this](EAdsShownResult result) { results.push_back(result); };
};

TEST_F(AdsManagerTest, ARefusedShowLeavesTheRunningAdItsCallback)
{
    StartAds();
    ASSERT_TRUE(AdsManager::ShowRewardedVideo(Anywhere, note));
    // The refused call must not replace the callback of the running ad, and its own callback is
    // not called either. The first caller still gets its single Shown.
    EXPECT_FALSE(AdsManager::ShowRewardedVideo(Anywhere, [](EAdsShownResult) { ADD_FAILURE(); }));
    Wait(5);
    EXPECT_THAT(results, ElementsAre(Shown));
    EXPECT_FALSE(AdsManager::IsShowVideoAd());
    EXPECT_TRUE(AdsManager::IsReadyRewardedAd(Anywhere));
}

TEST_F(AdsManagerTest, EveryFailureReachesTheCaller)
{
    // Nothing has been started yet, so this call returns false but still reports Failed. The next
    // one returns true, since the ad begins, and reports its failure later; together they make the
    // two results.
    EXPECT_FALSE(AdsManager::ShowInterstitial(Anywhere, note));
    StartAds(R"({"ads": {"show_interstitial": {"fail": true}}})");
    EXPECT_TRUE(AdsManager::ShowInterstitial(Anywhere, note));
    Wait(1);
    EXPECT_THAT(results, ElementsAre(Failed, Failed));
    // A show stops the game time, so a failed one has to start it again.
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(AdsManagerTest, GameTimeRunsAgainWhenAnInterstitialNeverReports)
{
    StartAds(R"({"ads": {"show_interstitial": {"silent": true}}})");
    ASSERT_TRUE(AdsManager::ShowInterstitial(Anywhere, note));
    // The pause holds at 14.5 seconds and is over by 15.5. Only the game time is released: the
    // caller hears nothing, as the empty results show.
    Wait(14.5f);
    EXPECT_EQ(Time::TimeScale(), 0);
    Wait(1);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_TRUE(results.empty());
}

TEST_F(AdsManagerTest, FailedLoadsAreRetriedWithPausesThatDoubleUpToALimit)
{
    StartAds(R"({"ads": {"load_rewarded": {"fail": true}}})");
    // The count begins at 1 because StartAds has already caused the first load, which failed.
    int loads = 1;
    for (const int pause : {2, 4, 8, 16, 32, 64, 64})
    {
        // Each round checks both sides of a pause: for 4 seconds there is no new load after 3.5
        // and one after 4.05. The extra 0.05 of each round adds up to 0.3 before the last one,
        // which stays below the half second of margin.
        Wait(static_cast<float>(pause) - 0.5f);
        EXPECT_EQ(home.CallCount("ads", "load_rewarded"), loads);
        Wait(0.55f);
        EXPECT_EQ(home.CallCount("ads", "load_rewarded"), ++loads);
    }
}

TEST_F(AdsManagerTest, TheBannersLevelGateOpensForGoodAndAPassingHideIsSilent)
{
    App::RemoteConfigController::SetValue("ads_show_banner", "true");
    App::RemoteConfigController::SetValue("ads_banner_min_level", "2_1");
    App::RemoteConfigController::SetValue("ads_banner_levels_count_from_startup", "0");
    StartAds();
    std::vector<bool> changes;
    AdsManager::onBannerShow.Add(nullptr, [&changes](bool isShown) { changes.push_back(isShown); });
    const auto allows = [](int location)
    {
        Levels::LevelItem level;
        level.LocationIndex = location;
        level.LevelIndex = 1;
        return AdsManager::CheckShowAdsBanner(&level, true);
    };

    EXPECT_FALSE(allows(1));
    EXPECT_TRUE(allows(2));
    // Location 1 was refused before 2_1 was reached and is allowed now. The gate remembers that it
    // has opened and does not compare again.
    EXPECT_TRUE(allows(1));
    AdsManager::HideBanner(false);
    AdsManager::ShowBanner(EAdsPlacement::Banner_bot_test, false);
    // The service is asked to show the banner twice, but the hide and the second show pass false,
    // so listeners hear only of the first show.
    EXPECT_EQ(home.CallCount("ads", "show_banner"), 2);
    EXPECT_THAT(changes, ElementsAre(true));
}

TEST_F(AdsManagerTest, TheTestAdaptersPlacementNamesGiveWayOnlyToAFilledRemoteName)
{
    using enum EAdsPlacement;
    App::RemoteConfigController::SetValue("ads_placement_rewarded_video_store_coins", "");
    App::RemoteConfigController::SetValue("ads_placement_interstitial_level_end", "level_finished");
    App::RemoteConfigController::SetValue("ads_placement_interstitial_close_book", "book");
    // A remote value with text replaces the adapter's own name, as level_finished does. The
    // enumerator default_ goes without its underscore.
    const std::pair<EAdsPlacement, std::string_view> names[] = {
        {rewarded_video_store_coins, "rewarded_video_store_coins"},
        {interstitial_level_end, "level_finished"},
        {default_, "default"},
        {interstitial_close_book, "book"},
        {interstitial_shuffle, ""}};
    for (const auto& [placement, name] : names)
        EXPECT_EQ(AppodealAdsManager::GetPlacement(placement), name) << EnumName(placement);
}
} // namespace VELKO::Ads
