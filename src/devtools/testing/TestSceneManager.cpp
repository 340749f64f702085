/*
 * Wires two buttons to the same timed construction of an ads adapter, one with the debug flag off
 * and one with it on, and logs the milliseconds it took.
 */
#include "devtools/testing/TestSceneManager.h"

#include "monetization/ads/AppodealAdsManager.h"

#include <chrono>

namespace VELKO::DevTools
{
REGISTER_COMPONENT(TestSceneManager);
REGISTER_COMPONENT(TestCompression);

void TestSceneManager::Bind(Fields& fields)
{
    fields.Required("adsKey", _adsKey);
    fields.Required("initButton", _initButton);
    fields.Required("initWithLogsButton", _initWithLogsButton);
}

void TestSceneManager::OnCreate()
{
    _initButton->onClick.Add(this, [this] { OnInitButtonClick(false); });
    _initWithLogsButton->onClick.Add(this, [this] { OnInitButtonClick(true); });
}

void TestSceneManager::OnInitButtonClick(bool isDebug) const
{
    using namespace std::chrono;
    const auto start = steady_clock::now();
    // Only the constructor falls within the measured time. The adapter is a local, so it is
    // destroyed when the handler returns.
    const Ads::AppodealAdsManager adapter(_adsKey, isDebug);
    Log::Error("TestSceneManager -> OnInitButtonClick -> sw = '{}'",
               duration_cast<milliseconds>(steady_clock::now() - start).count());
}
} // namespace VELKO::DevTools
