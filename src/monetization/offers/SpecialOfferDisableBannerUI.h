#pragma once

#include "monetization/offers/UIBaseSpecialOfferScreen.h"

namespace VELKO::Shop
{
/// Counts rewarded levels and interstitials, to tell a level's start when an offer is due. The counting is done by
/// its wrapper, so every scene needs one.
class SpecialOfferDisableBannerUI : public UIBaseSpecialOfferScreen<SpecialOfferDisableBannerUI>
{
public:
    /// True once for each condition that was met; `reason` names it.
    static bool NeedShow(std::string& reason);

protected:
    void OnGameEventHandler(EGameAction action, const ActionData& data) override;

private:
    static inline std::optional<DateTime> _interShowTime;
    static inline int _interstitialCompleted = 0;
};
} // namespace VELKO::Shop
