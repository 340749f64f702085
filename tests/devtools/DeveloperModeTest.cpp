/*
 * Tests developer mode, which is turned on by a marker file, a call or a series of button presses,
 * and the logger that writes messages to a file. The first tests watch the mode's effect on the
 * panel and on the static EnableLogs switches. The logger tests set up DebugLogger first, then
 * send messages through Log and look at the file or the crash reports.
 */
#include "app/remote_config/RemoteConfigController.h"
#include "devtools/logger/DebugLogger.h"
#include "devtools/mode/DebugProperties.h"
#include "devtools/mode/DevUI.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/MonetizationController.h"
#include "monetization/offers/UIBaseSpecialOfferScreen.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "services/links/FirebaseDynamicLinksController.h"
#include "services/startup/FirebaseController.h"
#include "services/startup/FirebaseMessagingController.h"
#include "support/PlatformTest.h"

namespace VELKO::DevTools
{
using DeveloperMode = PlatformTest;
using Logger = PlatformTest;

TEST_F(DeveloperMode, TheMarkerFileSwitchesItOnAndSwitchingOffClosesThePanel)
{
    home.WriteFile("files/qaPanelAtStart.dat", "");
    EXPECT_TRUE(DevUI::IsDeveloperMode());

    DevUI::Instance()->SetIsVisible(true);
    DevUI::Instance()->SetIsActive(false);
    EXPECT_FALSE(DevUI::IsPanelOpen());
    DebugProperties::SetIsEnableByDefault(false);
    EXPECT_FALSE(home.ReadFile("files/qaPanelAtStart.dat"));
}

// A release build keeps the diagnostic lines that start on out of a player's terminal (the remote configuration
// writes two of them at error level at every start); developer mode brings them back.
TEST_F(DeveloperMode, HoldsBackTheDiagnosticLinesOfAReleaseBuild)
{
    const bool* switches[] = {
        &App::RemoteConfigController::EnableLogs,           &Services::FirebaseDynamicLinksController::EnableLogs,
        &Services::FirebaseMessagingController::EnableLogs, &Ads::AdsManager::EnableLogs,
        &Ads::MonetizationController::EnableLogs,           &Shop::SpecialOfferPopup::EnableLogs,
        &Words::SelectorLettersController::EnableLogs};
    // Reads the switches through their pointers at each call, so the same check serves before and
    // after a change of mode.
    const auto all = [&](bool on) { return std::ranges::all_of(switches, [on](const bool* is) { return *is == on; }); };

    EXPECT_FALSE(DevUI::IsDeveloperMode());
    EXPECT_TRUE(all(DiagnosticLogsAtStart));
    App::RemoteConfigController::Initialize();
    Services::FirebaseController::Initialize();
    Wait(2);
    // Without this, an empty error list could just mean that the configuration never loaded.
    ASSERT_TRUE(App::RemoteConfigController::IsRemoteLoaded());
    EXPECT_EQ(errors.size(), DiagnosticLogsAtStart ? 2u : 0u) << testing::PrintToString(errors);

    DevUI::Instance()->SetIsActive(true);
    EXPECT_TRUE(all(true));
    DevUI::Instance()->SetIsActive(false);
    EXPECT_TRUE(all(DiagnosticLogsAtStart));
}

TEST_F(DeveloperMode, TheGestureNeedsEveryButtonWithoutALongPause)
{
    const GameObject* activator = Instantiate("DevTools/Activator");
    const auto press = [&](int corner, float pause)
    {
        Button* button = activator->Children()[corner]->GetComponent<Button>();
        if (button->Interactable())
            button->onClick();
        Wait(pause);
    };

    // Corner 3 is left out, and 1.4 seconds pass after the last press. If these presses still
    // counted, corner 3 below would complete the set too early.
    for (const int corner : {0, 0, 1, 2})
        press(corner, 0.4f);
    Wait(1);
    // Pauses of 0.8 seconds are accepted, though the series takes 2.4 seconds in all and the
    // corners come out of order.
    for (const int corner : {3, 1, 0})
        press(corner, 0.8f);
    EXPECT_FALSE(DevUI::IsDeveloperMode());
    press(2, 0);
    EXPECT_TRUE(DevUI::IsDeveloperMode());
}

TEST_F(Logger, AppendsWhatPassesTheLevelToAFileOfTheSameName)
{
    Clock::Set(Clock::ToUtc({2027, 1, 4, 15, 30}));
    // The name holds the hour by a twelve-hour clock, so 15:30 becomes 03-30, while the line
    // inside reads 15:30:00. The file exists beforehand to show that the logger appends.
    home.WriteFile("files/Logs/2027-01-04_03-30-00.log", "earlier\n");
    DebugLogger::Initialize(ELogType::Warning, EStackTraceLogType::None);
    DebugLogger::WriteLogFile = true;

    Log::Info("dropped");
    Log::Warning("kept");
    DebugLogger::FlushLogsFile();
    EXPECT_EQ(home.ReadFile("files/Logs/2027-01-04_03-30-00.log"), "earlier\n[2027-01-04 15:30:00] Warning: kept\n");
}

TEST_F(Logger, GivesUpOnTheFileAfterThreeFailuresButStillReportsExceptions)
{
    // A plain file by the name of the folder makes it impossible to create a log inside it.
    home.WriteFile("files/Logs", "a file in the folder's place");
    DebugLogger::Initialize(ELogType::Error, EStackTraceLogType::ScriptOnly);
    DebugLogger::WriteLogFile = true;

    for (int message = 0; message < 4; ++message)
    {
        // Still on before the fourth message, so that one turns it off; the crash reports count
        // all four.
        EXPECT_TRUE(DebugLogger::WriteLogFile);
        Log::Exception(std::runtime_error("broken"));
    }
    EXPECT_FALSE(DebugLogger::WriteLogFile);
    EXPECT_EQ(home.CallCount("crash_reports"), 4);
}
} // namespace VELKO::DevTools
