#pragma once

#include "engine/Engine.h"
#include "platform/services/AnalyticsService.h"

namespace VELKO::Levels
{
class LevelItem;
class LocationItem;
} // namespace VELKO::Levels

namespace VELKO::Services
{
/// Builds the parameters of an event, in the order of the calls. A step that has no data adds nothing.
class AnalyticsEventData
{
public:
    /// Replaces the value of a key that is already there.
    AnalyticsEventData& Add(std::string_view key, AnalyticsValue value);

    AnalyticsEventData& AddLocalization();
    AnalyticsEventData& AddSessionNumber();
    AnalyticsEventData& AddSessionNumberPerDay();
    AnalyticsEventData& AddGameDay();
    AnalyticsEventData& AddLevelsCompleted();
    AnalyticsEventData& AddLevelsCompletedPerSession();
    AnalyticsEventData& AddTimeInApp();
    AnalyticsEventData& AddPlayerCoins();
    AnalyticsEventData& AddLevelItem(const Levels::LevelItem* level);
    AnalyticsEventData& AddCurrentLevel();
    AnalyticsEventData& AddLocationData(const Levels::LocationItem* location);
    AnalyticsEventData& AddCurrentLocation();
    AnalyticsEventData& AddAdsInterNumber();
    AnalyticsEventData& AddAdsRewardedNumber();

    const AnalyticsParameters& Parameters() const { return _parameters; }

private:
    AnalyticsParameters _parameters;
};
} // namespace VELKO::Services
