#pragma once

#include "engine/Engine.h"
#include "foundation/singletons/BaseProjectConfigs.h"
#include "services/analytics/AnalyticsCore.h"

namespace VELKO::Services
{
/// The keys of the analytics services.
class AnalyticsConfigs : public BaseProjectConfigs<AnalyticsConfigs>
{
public:
    static constexpr int ORDER = 10;

    struct Keys
    {
        void Describe(JsonMembers& json);

        std::string yandexMetricaTemplateName;
        std::string adjustApp;
        std::string adjustInAppToken;
        std::string appsflyer;
    };

    const Keys& keys() const { return _androidKeys; }
    /// Builds the cores, in the order in which events reach them.
    AnalyticsCores GetAnalytics() const;

    void Describe(JsonMembers& json);

private:
    Keys _iosKeys;
    Keys _androidKeys;
};
} // namespace VELKO::Services
