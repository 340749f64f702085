/*
 * Tests whether a zoo episode or the clinic may start, and carries both sets of terms to and from
 * JSON. CanActive checks the conditions, Activate then stamps the times that IsActive compares
 * with the clock, and Describe keeps them in storage. One Describe serves reading and writing, so
 * a key changed there no longer matches data already stored.
 */
#include "modes/events/SpecialModeParams.h"

#include "app/root/ApplicationController.h"
#include "foundation/json/JsonMembers.h"
#include "foundation/timers/StoredTime.h"
#include "levels/managers/LevelsManager.h"

namespace VELKO::Modes
{
using namespace Levels;

namespace
{
void DescribeUtc(JsonMembers& json, std::string_view name, std::optional<DateTime>& time)
{
    // An unset time is written as the empty optional; through Utc it would be stored as MinValue,
    // like a real date.
    if (!json.IsReading() && !time)
        return json(name, time);
    DateTime value = time.value_or(DateTime::MinValue());
    json.Utc(name, value);
    // MinValue means that no time was read, and the optional then keeps what it held.
    if (value != DateTime::MinValue())
        time = value;
}
} // namespace

bool SpecialZooModeParams::IsActive() const
{
    const DateTime now = Clock::UtcNow();
    return StartTime && EndTime && *StartTime <= now && now <= *EndTime;
}

bool SpecialZooModeParams::CanActive() const
{
    const LevelsManager* story = App::ApplicationController::GetLevelManager(ELocationType::Simple);
    const LocationItem* location = story ? story->GetLocation(LocationIndex) : nullptr;
    if (!location)
        return false;
    // A completed location passes whatever its upgrade; otherwise an upgrade beyond the asked
    // state passes too.
    return location->LocationState() == ELevelState::Completed || location->IsFullComplete() ||
           (location->WithUpgrades() && location->UpgradesItem()->GetStateForItem(UpgradeId) >= UpgradeState);
}

void SpecialZooModeParams::Activate()
{
    StartTime = Clock::UtcNow();
    EndTime = StartTime->AddHours(Duration);
}

void SpecialZooModeParams::Describe(JsonMembers& json)
{
    json("id", Id);
    json("duration", Duration);
    json("location_index", LocationIndex);
    json("upgrade_id", UpgradeId);
    json("upgrade_state", UpgradeState);
    json("coins_by_upgrade", CoinsByUpgrade);
    json("override_progress", OverrideProgress);
    DescribeUtc(json, "start_time", StartTime);
    DescribeUtc(json, "end_time", EndTime);
}

bool SpecialClinicModeParams::CanActive() const
{
    const DateTime now = Clock::Now();
    // Both terms must hold, and an unset WaitGames counts as 0.
    return WaitingTime &&
           StoredTime::EndFrom(*WaitingTime, TimeSpan::FromMinutes(TimeDelay), now,
                               "special_clinic_current_event waiting_time") <= now &&
           WaitGames.value_or(0) >= GameDelay;
}

void SpecialClinicModeParams::Describe(JsonMembers& json)
{
    json("level_index", LevelIndex);
    json("time_delay", TimeDelay);
    json("game_delay", GameDelay);
    json("coins_by_upgrade", CoinsByUpgrade);
    json("waiting_time", WaitingTime);
    json("wait_games", WaitGames);
    DescribeUtc(json, "start_time", StartTime);
}
} // namespace VELKO::Modes
