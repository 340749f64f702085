/*
 * Holds the keys that the ads start with, described to JSON by name. ApplovinAdsManager keeps a
 * reference to the configs and reads the SDK key when it initializes, then the unit ids once the
 * service has started, so the object has to stay alive after Initialize returns.
 */
#pragma once

#include "engine/Engine.h"
#include "foundation/singletons/BaseProjectConfigs.h"

namespace VELKO::Ads
{
/// The mediation service's key and the ad units.
class AdsConfigs : public BaseSingletonProjectConfigs<AdsConfigs>
{
public:
    static constexpr const char* PREFAB_PATH = "Configs/AdsConfigs";
    static constexpr int ORDER = 11;

    struct Keys
    {
        void Describe(JsonMembers& json);

        std::string applovinInter;
        std::string applovinRewarded;
        std::string applovinBanner;
    };

    /// Starts the ads; only the first call has an effect.
    void Initialize() const;

    // Like the getters below, returns a reference into this object, valid as long as the configs
    // live.
    const std::string& SdkKey() const { return _applovinSDKKey; }
    const Keys& keys() const { return _androidKeys; }
    const std::string& GetApplovinInter() const { return keys().applovinInter; }
    const std::string& GetApplovinRewarded() const { return keys().applovinRewarded; }
    const std::string& GetApplovinBanner() const { return keys().applovinBanner; }

    void Describe(JsonMembers& json);

private:
    std::string _applovinSDKKey;
    Keys _iosKeys;
    Keys _androidKeys;
};
} // namespace VELKO::Ads
