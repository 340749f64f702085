/*
 * Ties the analytics keys, one set for each platform, to their JSON names and builds from them the
 * list of cores that deliver the events.
 */
#include "services/analytics/AnalyticsConfigs.h"

#include "devtools/mode/DevUI.h"
#include "services/analytics/AnalyticsServiceCores.h"
#include "services/analytics/AppsFlyerAnalyticsManagerCore.h"

namespace VELKO::Services
{
// The quoted names must match the JSON, so a field can be renamed freely but its string cannot.
void AnalyticsConfigs::Keys::Describe(JsonMembers& json)
{
    json("yandexMetricaTemplateName", yandexMetricaTemplateName);
    json("adjustApp", adjustApp);
    json("adjustInAppToken", adjustInAppToken);
    json("appsflyer", appsflyer);
}

void AnalyticsConfigs::Describe(JsonMembers& json)
{
    json("iosKeys", _iosKeys);
    json("androidKeys", _androidKeys);
}

// Each call builds new cores, which the returned list owns.
AnalyticsCores AnalyticsConfigs::GetAnalytics() const
{
    AnalyticsCores cores;
    cores.push_back(std::make_unique<YandexAppMetricaAnalyticsManagerCore>(keys().yandexMetricaTemplateName));
    cores.push_back(std::make_unique<FacebookAnalyticsManagerCore>());
    cores.push_back(std::make_unique<FirebaseAnalyticsManagerCore>());
    cores.push_back(std::make_unique<AppodealAnalyticsManagerCore>());
    cores.push_back(
        std::make_unique<AppsFlyerAnalyticsManagerCore>(keys().appsflyer, DevTools::DevUI::IsDeveloperMode()));
    return cores;
}
} // namespace VELKO::Services
