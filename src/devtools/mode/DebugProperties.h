#pragma once

#include "devtools/mode/DebugField.h"
#include "engine/Engine.h"
#include "foundation/vocabulary/EDailyRewardItemType.h"
#include "foundation/vocabulary/ELanguage.h"
#include "monetization/ads/EAdsGroup.h"

namespace VELKO::DevTools
{
/// The developer switches that the game reads: `if (DebugProperties::UnlimCoins)`.
class DebugProperties
{
public:
    /// In the persistent data folder; while it exists the game starts in developer mode.
    static constexpr const char* ENABLE_BY_DEFAULT_FILE_NAME = "qaPanelAtStart.dat";

    static bool CheckEnableByDefaultFile();
    static bool IsEnableByDefault() { return _isEnableByDefault; }
    /// A change creates or deletes the marker file.
    static void SetIsEnableByDefault(bool enable);

    static inline DebugBooleanField UnlimStars{"UnlimStars"};
    static inline DebugBooleanField UnlimCoins{"UnlimCoins"};
    static inline DebugBooleanField DisableCloudStorage{"DisableCloudStorage"};
    static inline DebugBooleanField IgnoreMinLevelForInterstitial{"IgnoreMinLevelForInterstitial"};
    static inline DebugBooleanField ShowFreeGameButton{"ShowFreeGameButton"};
    static inline DebugBooleanField ForceWeakDevice{"ForceWeakDevice"};
    static inline DebugEnumField<EDailyRewardItemType> ForceDailyItem{"ForceDailyItem"};
    static inline DebugEnumField<ELanguage> Language{"Language"};
    static inline DebugEnumField<Ads::EAdsGroup> AdsGroup{"AdsGroup", Ads::EAdsGroup::ALL};

private:
    static inline bool _isEnableByDefault = false;
};
} // namespace VELKO::DevTools
