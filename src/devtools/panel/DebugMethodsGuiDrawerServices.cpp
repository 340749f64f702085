/*
 * Draws the sections for the backend, ads, analytics, cloud saves, links, notifications, vibration
 * and logging. Pointers to the services are fetched anew on each draw, and Gui::Enabled scopes
 * grey the controls whose service is absent or in the wrong state. The callbacks use those
 * pointers unchecked, so a control moved out of its scope loses its null check. A scope lasts to
 * the end of its block, which is why the controls for before and after a service's start sit in
 * separate blocks.
 */
#include "devtools/panel/DebugMethodsGuiDrawer.h"

#include "app/cloud_save/CloudSaveManager.h"
#include "app/remote_config/RemoteConfigController.h"
#include "app/root/ApplicationController.h"
#include "app/sound/SoundManager.h"
#include "app/vibration/VibrationManager.h"
#include "devtools/actions/DebugMethods.h"
#include "devtools/mode/DebugProperties.h"
#include "foundation/state/GameStateController.h"
#include "levels/managers/LevelsManager.h"
#include "monetization/ads/AdsManager.h"
#include "platform/Platform.h"
#include "services/analytics/AnalyticsAdditionalData.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/backend/PlayFabController.h"
#include "services/links/FirebaseDynamicLinksController.h"
#include "services/startup/FirebaseController.h"
#include "story/diary/FlipDiary.h"

namespace VELKO::DevTools
{
using namespace App;
using namespace GUILayoutTools;
using namespace Services;
using Ads::AdsManager;

namespace
{
// The seven scores below fill a row of six and a second row of one; the eight chest labels make
// six and two.
constexpr int NumbersPerRow = 6;

/// The label that was tapped, if any.
std::optional<std::string> Choose(const std::vector<std::string>& labels)
{
    // Index -1 means that nothing is selected, so the grid keeps no choice and the same label can
    // be tapped again in a later draw. The label is returned as a copy, because callers pass a
    // temporary list.
    const int chosen = Gui::SelectionGrid(-1, labels, NumbersPerRow);
    return chosen >= 0 ? std::optional(labels[chosen]) : std::nullopt;
}

// The value is captured by copy, since the parameter is gone by the time the button is tapped.
ActionButton DevUserButton(std::string label, std::string value)
{
    return {std::move(label), [value] { FirebaseController::SetUserProperty(EFirebaseUserProperty::dev_user, value); }};
}

// Passes the query to the handler of received links, so a tap runs that handling without a link
// being opened.
ActionButton LinkButton(std::string label, std::string query)
{
    return {std::move(label), [query] { FirebaseDynamicLinksController::OnReceiveDynamicLink(query); }};
}

// The token arrives through a callback and may be absent, in which case nothing is logged.
void PrintInstanceToken()
{
    Platform::Push().RequestToken(
        [](const std::optional<std::string>& token)
        {
            if (token)
                Log::Error("Instance ID Token: {}", *token);
        });
}

void PrintAttributionId()
{
    Log::Error("AppsFlyer Id: {}", Platform::Analytics().InstallId(EnumName(EAnalyticsFlags::AppsFlyer)));
}
} // namespace

void DebugMethodsGuiDrawer::DrawPlayFabHelper()
{
    const auto backend = PlayFabController::HasInstance() ? PlayFabController::Instance() : nullptr;
    Gui::Label("PlayFab: ");
    {
        // Starting the backend is offered only while it exists and is off. The braces end this
        // scope before the opposite condition below.
        const Gui::Enabled whileOff(backend && !PlayFabController::IsEnable());
        Buttons({{"Initialize", [backend] { backend->Initialize(); }},
                 {"Show Request", [backend] { backend->ShowRequest(); }}});
    }
    const Gui::Enabled whileOn(backend && PlayFabController::IsEnable());
    // The setter is called only when the toggle differs from the value just read, not on every
    // draw.
    if (const bool useTest = PlayFabController::UseTestLeaderboard();
        Gui::Toggle(useTest, "Use Test Leaderboard") != useTest)
        PlayFabController::SetUseTestLeaderboard(!useTest);
    Gui::Label("Add Score:");
    // The result of ParseInt is dereferenced directly, so these labels must all be numbers. The
    // backend pointer is covered by the scope above.
    if (const auto score = Choose({"1", "2", "5", "10", "20", "50", "200"}))
        backend->AddLeaderboardScore(*ParseInt(*score), true);
    Gui::Label("Add chests:");
    // Places are shown from one and passed from zero: 1 gives 0 and 500 gives 499. The label off
    // is not a number, so it falls back to 0 and gives -1.
    if (const auto place = Choose({"off", "1", "2", "3", "9", "99", "249", "500"}))
        PlayFabController::SetUseTestPositionAndShowRewardScreen(ParseInt(*place).value_or(0) - 1);
}

void DebugMethodsGuiDrawer::DrawAdsSettings()
{
    constexpr auto Placement = EAdsPlacement::default_;
    const auto ads = AdsManager::Instance();
    Gui::Label("Ads Mediation:");
    {
        // The group can be changed only until the ads are initialized. A missing manager counts as
        // not started, so Initialize stays available then, provided that the application root
        // exists.
        const Gui::Enabled beforeStart(!ads || !ads->IsInitialized());
        if (const auto group = ChooseEnum<Ads::EAdsGroup>(DebugProperties::AdsGroup.Value()))
            DebugProperties::AdsGroup.SetValue(*group);
        const auto root = ApplicationController::Instance();
        Buttons({{"Initialize", [root] { root->InitializeAds(); }, root != nullptr}});
    }
    // Uses the pointer read at the top, so if Initialize creates the manager, these controls are
    // enabled from the next draw.
    const Gui::Enabled withAds(ads != nullptr);
    PropertyToggle(DebugProperties::IgnoreMinLevelForInterstitial, "IgnoreMinLevelForInterstitial");
    Buttons({{"Interstitial", [] { AdsManager::ShowInterstitial(Placement); }},
             {"Rewarded", [] { AdsManager::ShowRewardedVideo(Placement, {}, false); }}});
    Buttons({{"Show Banner", [] { AdsManager::ShowBanner(Placement, true); }},
             {"Hide Banner", [] { AdsManager::HideBanner(true); }}});
    Buttons({{"Applovin Debugger", [] { Platform::Ads().ShowMediationDebugger(); }}});
}

void DebugMethodsGuiDrawer::DrawAnalytics()
{
    // Bound to the flag itself, which is written back on every draw; the buttons below act only on
    // a tap.
    PrintBoolToggle(AnalyticsManager::ForceSendAnalyticsForDev, "Force send Analytics");
    Gui::Label("Firebase:");
    Buttons({{"Get InstanceId", PrintInstanceToken}});
    Buttons({DevUserButton("Enable DevUser", "TRUE"), DevUserButton("Disable DevUser", "FALSE")});
    Gui::Label("AppsFlyer:");
    Buttons({{"AppsFlyerId", PrintAttributionId}});
    Gui::Label("Additionally Data:");
    Buttons({{"PrintData", [] { AnalyticsController::AdditionalData().PrintData(); }}});
}

void DebugMethodsGuiDrawer::DrawCloudStorage()
{
    // Drawn before the scope that depends on it, so the toggle stays usable while storage is
    // disabled, and a tap greys or enables the buttons in the same draw.
    PropertyToggle(DebugProperties::DisableCloudStorage, "Disable");
    const Levels::LevelsManager* story = ApplicationController::SimpleLevelsManager();
    CloudSaveManager* cloud = CloudSaveManager::Instance();
    // Both pointers are required: saving dereferences the levels manager, and all three actions go
    // through the cloud manager.
    const Gui::Enabled enabled(!DebugProperties::DisableCloudStorage && story && cloud);
    Buttons(
        {{"Load Game", [cloud] { cloud->LoadGame(); }}, {"Save Game", [cloud, story] { cloud->SaveGame(*story); }}});
    Buttons({{"Clear Game", [cloud] { cloud->ClearGame(); }}});
}

void DebugMethodsGuiDrawer::DrawDynamicLinks()
{
    const Levels::LevelsManager* story = ApplicationController::SimpleLevelsManager();
    Buttons({LinkButton("Bonus", "?id=-&type=1&value=bonus_link_chest&text=BonusCoinsDescription"),
             LinkButton("Send Mail", "?type=3&value=true")});
    // The unlock link carries the number of locations, so with 12 of them the query ends in
    // value=12. Without a levels manager it carries 0.
    Buttons({LinkButton("Level Complete", "?type=8&value=1"),
             LinkButton("Unlock Location", fmt::format("?type=2&value={}", story ? story->LocationsCount() : 0))});
    Buttons({LinkButton("Set Test Balance", "?type=5&value=LOW_COINS"),
             LinkButton("Set Beard Campaign", "?type=4&value=beard")});
    Buttons({LinkButton("Clear Data", "?type=6&value=persistentdatapath")});
}

void DebugMethodsGuiDrawer::DrawNotifications()
{
    Buttons({{"Request", DebugMethods::RequestNotificationPermission},
             {"Dog Request", DebugMethods::RequestNarrativeNotificationPermission}});
    Buttons({{"Second Day", DebugMethods::Schedule1DayRetentionNotification},
             {"Hint Word", DebugMethods::ScheduleHintWordNotification}});
}

void DebugMethodsGuiDrawer::DrawVibroSettings()
{
    // None is passed as the selected value, so tapping it plays nothing. The choice is not stored,
    // so another mode plays again on every tap.
    if (const auto mode = ChooseEnum<EVibrationMode>(EVibrationMode::None))
        VibrationManager::Play(*mode, true);
}

// Each toggle is bound to a bool of the class it names and takes effect at once. Nothing here
// saves these flags, unlike the switches kept in DebugProperties.
void DebugMethodsGuiDrawer::DrawDebugLogsSettings()
{
    PrintBoolToggle(RemoteConfigController::EnableLogs, "RemoteConfigController");
    PrintBoolToggle(SoundManager::EnableLogs, "SoundManager");
    PrintBoolToggle(FirebaseDynamicLinksController::EnableLogs, "FirebaseDynamicLinksController");
    PrintBoolToggle(Story::FlipDiary::EnableLogs, "FlipDiary");
    PrintBoolToggle(PlayFabController::EnableLogs, "PlayFabController");
    PrintBoolToggle(GameStateController::EnableLogs, "GameStateController");
}
} // namespace VELKO::DevTools
