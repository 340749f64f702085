/*
 * Runs the timed zoo and clinic events against a clock that the tests set themselves. Their
 * parameters come from the remote config and their progress is kept in the preferences, so
 * recreating a controller shows what survives without its memory.
 */
#include "app/remote_config/RemoteConfigController.h"
#include "modes/events/SpecialClinicModeController.h"
#include "modes/events/SpecialZooModeController.h"
#include "support/PlatformTest.h"

namespace VELKO::Modes
{
namespace
{
using App::RemoteConfigController;
using Clinic = SpecialClinicModeController;
using Zoo = SpecialZooModeController;

class EventControllersTest : public PlatformTest
{
protected:
    EventControllersTest() { Clock::Set({2027, 1, 4, 10}); }

    /// As a change of scene does.
    template <class Controller>
    void Recreate()
    {
        Destroy(Controller::Instance()->Owner());
        // The step lets the destruction finish. The call after it is made only because Instance
        // creates the new controller.
        Step();
        Controller::Instance();
    }
};

TEST_F(EventControllersTest, ZooEpisodesRunOnceEachInOrderOfIdAndStopEvenWithoutALocation)
{
    // The ids are out of order on purpose, so that 1, 2, 3 can only come from sorting and not from
    // the order of the list.
    RemoteConfigController::SetValue(
        "special_zoo_params", R"([{"id": 3, "duration": 72}, {"id": 1, "duration": 72}, {"id": 2, "duration": 72}])");
    Zoo::ForceUnlock = true;
    for (const int id : {1, 2, 3})
    {
        Recreate<Zoo>();
        EXPECT_EQ(Zoo::Instance()->GetNextModeParams().value().Id, id);
        Zoo::Instance()->CheckActive(true, false);

        Zoo::Instance()->LoadData(true);
        // The duration is in hours: 72 * 3600 = 259200 seconds. The episode is still active at
        // exactly that moment and ends one second later.
        Clock::Advance(72 * 3600);
        EXPECT_TRUE(Zoo::IsActive());
        Clock::Advance(1);
        EXPECT_FALSE(Zoo::IsActive());
        Recreate<Zoo>();
        // The ended episode is settled by a controller created after its end. The next round then
        // gets the next id.
        Zoo::Instance()->CheckActive(false, false);
    }
    EXPECT_FALSE(Zoo::Instance()->GetNextModeParams());
    EXPECT_EQ(Platform::Preferences().GetString("_special_zoo_used_events", ""), "[1,2,3]");
    EXPECT_FALSE(Platform::Preferences().HasKey("_special_zoo_current_event"));
}

TEST_F(EventControllersTest, TheClinicWaitsForBothTheMinutesAndTheLevels)
{
    // The record is written before the controller exists, since it is read on creation. It asks
    // for 60 minutes and two levels: after 3600 seconds with one level the clinic still waits, the
    // second level frees it, and at 3599 seconds it waits again.
    Platform::Preferences().SetString(
        "_special_clinic_current_event",
        fmt::format(R"({{"time_delay": 60, "game_delay": 2, "waiting_time": "{}"}})", Clock::LocalToIso(Clock::Now())));
    Clinic::Instance();
    GameEventsManager::LogActionHandler(EGameAction::LevelRewarded);
    Clock::Advance(3600);
    EXPECT_FALSE(Clinic::CanActivate());
    GameEventsManager::LogActionHandler(EGameAction::LevelRewarded);
    EXPECT_TRUE(Clinic::CanActivate());
    Clock::Advance(-1);
    EXPECT_FALSE(Clinic::CanActivate());
}

TEST_F(EventControllersTest, ClearedDataLeavesNoTraceOfAnOpenedClinic)
{
    Clinic::Instance()->CheckActive(true);
    ASSERT_TRUE(Clinic::IsActive());
    // The stored event goes first and the live controller hears ClearData afterwards. Neither that
    // controller nor its destruction may write the event back for the new one to find.
    Platform::Preferences().DeleteKey("_special_clinic_current_event");
    GameEventsManager::LogActionHandler(EGameAction::ClearData);
    Recreate<Clinic>();
    EXPECT_FALSE(Clinic::IsActive());
}

TEST_F(EventControllersTest, AForcedCheckWithoutAClinicRecordDoesNothing)
{
    RemoteConfigController::SetValue("special_clinic_params", "");
    Clinic::Instance()->CheckActive(true);
    EXPECT_FALSE(Clinic::IsActive());
    EXPECT_FALSE(Platform::Preferences().HasKey("_special_clinic_activate"));
}
} // namespace
} // namespace VELKO::Modes
