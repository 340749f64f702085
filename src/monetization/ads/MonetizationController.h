#pragma once

#include "engine/Engine.h"
#include "foundation/events/ActionData.h"
#include "foundation/vocabulary/EGameAction.h"

namespace VELKO::Ads
{
/// Decides when play is interrupted by an interstitial, beyond the places that screens handle themselves, and when
/// the special offers are tried.
class MonetizationController : public Object
{
public:
    /// Developer mode switches it on in a release build.
    static inline bool EnableLogs = DiagnosticLogsAtStart;

    /// Creates the one controller of the run; later calls change nothing.
    static void MakeSingleton();
    static Ref<MonetizationController> Instance();

    /// Shows special offer 1 when its schedule allows.
    bool TryShowSpecialOffer();
    /// Offers the starter kit to a player who is nearly out of coins.
    void OnLevelStart();

private:
    MonetizationController();
    void OnGameAction(EGameAction action, const ActionData& data);
    void OnOfferShuffle();
    void OnRewardedShown();
    void OnRewardedComplete();

    bool _secondRewardInShortTime = false;
};
} // namespace VELKO::Ads
