/*
 * Collects the parameters of one event through chained calls that read the game's current state
 * and end in Add. Values are taken when a step runs, not when the event is sent, so a later change
 * does not reach data already built. The counters come from AnalyticsController, the ads totals
 * from the global preferences, and the player, level and location data from the managers or the
 * caller.
 */
#include "services/analytics/AnalyticsEventData.h"

#include "app/localization/LocalizationManager.h"
#include "app/player/PlayerDataManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/root/ApplicationController.h"
#include "levels/managers/LevelsManager.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsParamsNames.h"

namespace VELKO::Services
{
using namespace App;

namespace
{
using Names = AnalyticsParamsNames;

AnalyticsAdditionalData& Counters()
{
    return AnalyticsController::AdditionalData();
}
} // namespace

AnalyticsEventData& AnalyticsEventData::Add(std::string_view key, AnalyticsValue value)
{
    // A repeated key keeps its first place: adding A, B and then A again gives A with the new
    // value, then B.
    const auto known = std::ranges::find(_parameters, key, &AnalyticsParameters::value_type::first);
    if (known == _parameters.end())
        _parameters.emplace_back(key, std::move(value));
    else
        known->second = std::move(value);
    return *this;
}

AnalyticsEventData& AnalyticsEventData::AddLocalization()
{
    return Add(Names::LocalizationCode, LocalizationManager::CurrentLanguageCodeString());
}

AnalyticsEventData& AnalyticsEventData::AddSessionNumber()
{
    return Add(Names::SessionNumber, Counters().SessionNumber());
}

AnalyticsEventData& AnalyticsEventData::AddSessionNumberPerDay()
{
    return Add(Names::SessionNumberPerDay, Counters().SessionNumberPerDay());
}

AnalyticsEventData& AnalyticsEventData::AddGameDay()
{
    return Add(Names::GameDay, Counters().CurrentGameDay());
}

AnalyticsEventData& AnalyticsEventData::AddLevelsCompleted()
{
    return Add(Names::LevelsCompleted, Counters().LevelsCompleted());
}

AnalyticsEventData& AnalyticsEventData::AddLevelsCompletedPerSession()
{
    return Add(Names::LevelsCompletedPerSession, Counters().LevelsCompletedPerSession);
}

AnalyticsEventData& AnalyticsEventData::AddTimeInApp()
{
    // The cast stores a whole number, so any fraction is cut off.
    return Add(Names::TimeInApp, static_cast<int>(Counters().GetTimeInGame(true)));
}

AnalyticsEventData& AnalyticsEventData::AddPlayerCoins()
{
    const auto player = ApplicationController::PlayerDataManager();
    // Without a player the event has no balance at all, rather than a balance of zero.
    return player ? Add(Names::CoinsBalance, player->CoinsCount()) : *this;
}

AnalyticsEventData& AnalyticsEventData::AddLevelItem(const Levels::LevelItem* level)
{
    if (!level)
        return *this;
    Add(Names::Level, level->LevelIndexString()).Add(Names::LevelUID, level->LevelUID);
    // The level's index and UID are added even when it has no location; only the balance name
    // depends on one.
    return level->LevelLocation() ? Add(Names::BalanceName, level->LevelLocation()->Balance()) : *this;
}

AnalyticsEventData& AnalyticsEventData::AddCurrentLevel()
{
    const auto levels = ApplicationController::CurrentLevelsManager();
    return levels ? AddLevelItem(levels->CurrentLevel()) : *this;
}

AnalyticsEventData& AnalyticsEventData::AddLocationData(const Levels::LocationItem* location)
{
    // Needs a levels manager too, even though the location is passed in.
    if (!location || !ApplicationController::CurrentLevelsManager())
        return *this;
    // Goes in as text: index 3 becomes "3".
    return Add(Names::Location, std::to_string(location->LocationIndex()));
}

AnalyticsEventData& AnalyticsEventData::AddCurrentLocation()
{
    const auto levels = ApplicationController::CurrentLevelsManager();
    return levels ? AddLocationData(levels->CurrentLocation()) : *this;
}

AnalyticsEventData& AnalyticsEventData::AddAdsInterNumber()
{
    // Reads 0 until a value has been saved.
    return Add(Names::AdsInterNumber,
               PlayerPrefsManager::GetInt(EPlayerPrefsKey::ads_inter_number, 0, EPrefsScope::Global));
}

AnalyticsEventData& AnalyticsEventData::AddAdsRewardedNumber()
{
    return Add(Names::AdsRewardedNumber,
               PlayerPrefsManager::GetInt(EPlayerPrefsKey::ads_rewarded_number, 0, EPrefsScope::Global));
}
} // namespace VELKO::Services
