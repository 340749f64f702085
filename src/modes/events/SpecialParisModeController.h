#pragma once

#include "foundation/singletons/AutoSingleton.h"

namespace VELKO::Levels
{
class LevelItem;
class LocationItem;
} // namespace VELKO::Levels

namespace VELKO::Modes
{
/// The Paris event. Once available it stays so until it is complete, and it bars the later story locations to a
/// player who has neither finished it nor bought the certificate.
class SpecialParisModeController : public AutoSingleton<SpecialParisModeController>
{
public:
    /// Developer switches.
    static inline bool ForceActive = false;
    static inline bool ForceUnlock = false;

    /// The first success is stored and opens the location.
    static bool IsAvailable();
    static bool IsComplete();
    static bool AvailableOnlyUpgrades();
    static void UnlockLocation(bool force);
    static bool CanLoadLevel(bool /*showNarratives*/ = false, bool /*canAsk*/ = false) { return IsAvailable(); }

    /// The one invitation, made at a level's start or when the wardrobe is complete. True when it was shown.
    static bool CheckActivateSpecialParisNarrative(const Levels::LevelItem* levelItem);
    static bool CheckUnlockSpecialLevels();
    /// False for a story location that Paris still bars.
    static bool CheckLocationUnlocked(const Levels::LocationItem* locationItem);
    static void GrantCertificate();

    void CheckStartSpecialMode(const Levels::LocationItem* locationItem, bool showNarratives, bool canAsk);
};
} // namespace VELKO::Modes
