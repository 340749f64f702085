/*
 * Checks which reminders are scheduled when the game goes to the background, and what happens to
 * them on the return. The fixture fixes the time zone, the clock and the configured days, so the
 * expected dates are exact. LeaveAndReturn makes one trip and gives only the schedules made during
 * it.
 */
#include "app/notifications/NotificationManager.h"

#include "app/remote_config/RemoteConfigController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/backend/PlayFabController.h"
#include "services/startup/FirebaseController.h"
#include "support/PlatformTest.h"

#include <nlohmann/json.hpp>

namespace VELKO::App
{
using testing::ElementsAre;

class Reminders : public PlatformTest
{
protected:
    Reminders()
    {
        // Times are compared as text, so the result must not depend on the zone of the machine.
        setenv("TZ", "UTC", 1);
        tzset();
        Clock::Set({2027, 1, 4, 12});
        // Days counted from the clock above: 4 + 1 and 4 + 3 give the 5th and the 7th, both at
        // noon.
        RemoteConfigController::SetValue("notifications_days", "[1, 3]");
    }

    /// Goes to the background and returns; gives what was scheduled meanwhile as "id day-and-time".
    std::vector<std::string> LeaveAndReturn()
    {
        // The record keeps growing through a test, so calls made before this trip are counted
        // first and skipped below.
        const int before = home.CallCount("notifications", "schedule");
        application->SetInBackground(true);
        application->SetInBackground(false);

        std::vector<std::string> scheduled;
        const std::vector<Json> calls = home.Calls("notifications", "schedule");
        // Eight characters from position 8 cut "2027-01-05T12:00:00" down to "05T12:00".
        for (const Json& call : std::span(calls).subspan(before))
            scheduled.push_back(call["id"].dump() + " " + call["time"].get<std::string>().substr(8, 8));
        return scheduled;
    }

    Ref<NotificationManager> manager = NotificationManager::Instance();
};

TEST_F(Reminders, APauseSchedulesThemOnceAllowedAndTheReturnTakesThemBack)
{
    // The permission has yet to be asked for, and InitializeIfAllowed does not ask, so the first
    // trip schedules nothing.
    home.SetBehaviour(R"({"notifications": {"ask": true}})");
    manager->InitializeIfAllowed();
    EXPECT_THAT(LeaveAndReturn(), testing::IsEmpty());

    manager->InitializeAndAllowNext();
    EXPECT_TRUE(NotificationManager::IsAllowed());
    EXPECT_THAT(LeaveAndReturn(), ElementsAre("100 05T12:00", "101 07T12:00"));
    // The return cancelled both reminders, so none comes while the player is in the game.
    EXPECT_EQ(home.Calls("notifications", "cancel_all").back()["cancelled"], 2);
}

TEST_F(Reminders, ThoseOfTheLeaderboardKeepToWakingHoursAndNeedAReason)
{
    // An empty list removes the day reminders and leaves only those of the leaderboard in the
    // result.
    RemoteConfigController::SetValue("notifications_days", "[]");
    manager->Initialize();
    const auto backend = Services::PlayFabController::Instance();
    backend->Initialize();
    // The backend answers over several steps, and the trip must come after it is ready.
    Step(3);
    EXPECT_THAT(LeaveAndReturn(), ElementsAre("300 10T09:00"));

    backend->AddLeaderboardScore(10, true);
    backend->LoadCurrentPlayerStats();
    Step();
    // Leaving at 08:30 would put a reminder three days later at 08:30 too. That is before waking
    // hours, so it moves to 09:00 on the 13th.
    Clock::Set({2027, 1, 10, 8, 30});
    EXPECT_THAT(LeaveAndReturn(), ElementsAre("350 13T09:00"));
    // A time late in the evening moves back on the same day, not on to the next morning.
    EXPECT_EQ(NotificationManager::ClampSilentTime({2027, 1, 4, 23, 30}), DateTime(2027, 1, 4, 21, 30));
}

TEST_F(Reminders, TheHintIsTheFirstOfTheWordsWithTheMostClosedLetters)
{
    manager->Initialize();
    // CAT has two closed letters, DOG and GOAT three each. The tie goes to DOG because it stands
    // first; a choice by length would give GOAT.
    manager->ScheduleHintWordNotification({{u"CAT", u"C**"}, {u"DOG", u"***"}, {u"GOAT", u"G***"}},
                                          ENotificationId::HintWord, Clock::Now().AddDays(1));
    EXPECT_THAT(home.Calls("notifications", "schedule").at(0)["body"].get<std::string>(), testing::HasSubstr("DOG"));
}

TEST_F(Reminders, TheReturnReportsThePermissionOnlyWhenItChangedWhileAway)
{
    Services::AnalyticsController::Initialize();
    // The report passes through the analytics services, so they must be running before the manager
    // starts.
    GameObject::Create("AnalyticsManager")->AddComponent<Services::AnalyticsManager>()->Initialize();
    Services::FirebaseController::Initialize();
    Step(3);
    manager->Initialize();
    const auto reports = [this] { return std::ranges::count(home.Events("AppMetrica"), "NotificationRequestResult"); };

    // A trip without a change shows that returning alone reports nothing.
    LeaveAndReturn();
    EXPECT_EQ(reports(), 0);

    application->SetInBackground(true);
    // The permission is withdrawn between leaving and returning, as a player would do in the
    // system settings.
    home.SetBehaviour(R"({"notifications": {"allowed": false}})");
    application->SetInBackground(false);
    EXPECT_EQ(reports(), 1);
    const std::vector<Json> events = home.Calls("analytics", "event");
    const auto report =
        std::ranges::find(events, "NotificationRequestResult", [](const Json& call) { return call["event"]; });
    // Stops the test here if there is no event, since the next line reads through the iterator.
    ASSERT_NE(report, events.end());
    EXPECT_EQ((*report)["parameters"]["result"], "False");

    // The refusal is now the known state, so another trip adds no second report.
    LeaveAndReturn();
    EXPECT_EQ(reports(), 1);
}
} // namespace VELKO::App
