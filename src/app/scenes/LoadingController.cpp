/*
 * Boots the game in a fixed order: OnCreate sets frame rate and quality, starts the services and
 * draws an empty bar, and then Start runs Boot. Boot holds the menu scene back while it steps
 * through timed stages, and lets it in once the bar is full. Since each stage has a time limit, a
 * service that does not come up delays the menu but cannot block it.
 */
#include "app/scenes/LoadingController.h"

#include "app/cloud_save/CloudSaveManager.h"
#include "app/root/AppDataManager.h"
#include "app/root/ApplicationController.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "foundation/helpers/GameConstants.h"
#include "foundation/screens/FadeScreenController.h"
#include "monetization/ads/AdsConfigs.h"
#include "monetization/ads/ApplovinAdsManager.h"
#include "platform/Platform.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/backend/PlayFabController.h"
#include "services/startup/FirebaseController.h"

namespace VELKO::App
{

using namespace Services;

REGISTER_COMPONENT(LoadingController);

namespace
{

void OnAdsInitialized(const AdServiceConfiguration&)
{
    AnalyticsManager::Instance()->Initialize();
    ApplicationController::LogOpenGame();
}

bool AreBackendAndAdsReady()
{
    // A backend that is switched off counts as ready, so the stage then waits for the ads alone.
    return (!PlayFabController::IsEnable() || PlayFabController::IsAvailable()) &&
           Ads::ApplovinAdsManager::Initialized();
}

} // namespace

void LoadingController::Bind(Fields& fields)
{
    fields.Required("grayImages", _grayImages);
    fields.Required("progressText", _progressText);
    fields.Required("progressBar", _progressBar);
}

void LoadingController::OnCreate()
{
    CheckQuality();
    Platform::Display().keepAwake = true;
    Initialize();
    SetProgress(0);
}

void LoadingController::SetProgress(float progress)
{
    // Values out of range are allowed, and Boot does overshoot 1. For 0.456 the label reads 46%
    // and the images keep a greyscale of 0.544.
    progress = Clamp01(progress);
    for (const auto& image : _grayImages)
        image->SetGreyscale(1 - progress);
    _progressText->SetText(fmt::format("{}%", std::lround(progress * 100)));
    _progressBar->SetValue(progress);
}

void LoadingController::CheckQuality()
{
    constexpr int WeakFrameRate = 30;
    constexpr int FrameRate = 60;

    Log::Info("LoadingController -> CheckQuality");
    const bool isWeak = AppDataManager::IsWeakDevice();
    Screen::SetTargetFrameRate(isWeak ? WeakFrameRate : FrameRate);

    const std::string_view qualityName = isWeak ? "Low" : "Simple";
    Log::Info("LoadingController -> CheckQuality -> qualityName = {}", qualityName);
    // A name that is not in the list gives a negative index, and the quality level stays as it
    // was.
    if (const int level = IndexOf(DisplaySettings::QualityNames, qualityName); level >= 0)
        Screen::SetQualityLevel(level);
}

void LoadingController::Initialize()
{
    AnalyticsController::Initialize();
    ApplicationController::InitializeFirebase();
    ApplicationController::InitializeDebug();
    CloudSaveManager::Instance()->Initialize();
    // Subscribed before the ads configs are initialised, so that the event cannot come before its
    // handler is there.
    Ads::ApplovinAdsManager::OnInitialized.Add(&OnAdsInitialized);
    Ads::AdsConfigs::Instance()->Initialize();
}

std::vector<LoadingController::WaiterModel> LoadingController::CreateStages(const SceneOperation& menuLoad)
{
    // A held load never gets this far, so the stages that wait for it set the least time that the screen shows.
    const auto isMenuLoaded = [menuLoad] { return menuLoad.Progress() > SceneOperation::HeldProgress; };
    // The three menu stages run their full time, 1.2 + 0.2 + 0.2 = 1.6 seconds. The two service
    // stages end early when their service is ready and add up to 1 second each, so the stages take
    // about 3.6 seconds at most.
    return {{.Percents = 0.4f, .Time = 1.2f, .Waiter = isMenuLoaded},
            {.Percents = 0.6f, .Time = 1.0f, .Waiter = FirebaseController::Initialized},
            {.Percents = 0.7f, .Time = 1.0f, .Waiter = AreBackendAndAdsReady},
            {.Percents = 0.8f, .Time = 0.2f, .Waiter = isMenuLoaded},
            {.Percents = 1.0f, .Time = 0.2f, .Waiter = isMenuLoaded}};
}

Task LoadingController::Boot()
{
    // After a reload from the developer panel the cover is still on.
    if (const auto fade = Screens::FadeScreenController::Instance())
        fade->StopFade();

    const SceneOperation menuLoad = SceneManager::LoadSceneAsync(GameConstants::MenuScene);
    menuLoad.SetAllowSceneActivation(false);

    const std::vector<WaiterModel> stages = CreateStages(menuLoad);
    float value = 0;
    float stageBase = 0;
    for (const WaiterModel& stage : stages)
    {
        float elapsed = 0;
        while (!stage.Waiter() && elapsed < stage.Time)
        {
            co_await NextFrame();
            elapsed += Time::DeltaTime();
            if (value < stage.Percents)
            {
                SetProgress(value);
                // The bar shows this value a frame later. It starts from stageBase and not from
                // the last value, so a stage that ends early makes the bar jump: with Firebase
                // ready at once it goes from about 0.4 to just over 0.6.
                value = LerpUnclamped(stageBase, stage.Percents, elapsed / stage.Time);
            }
        }
        stageBase = stage.Percents;
    }

    while (value < 1)
    {
        co_await NextFrame();
        value += Time::DeltaTime();
        SetProgress(value);
    }
    SetProgress(1);
    // Gives the full bar one frame on screen before the menu is let in.
    co_await NextFrame();
    menuLoad.SetAllowSceneActivation(true);
}

} // namespace VELKO::App
