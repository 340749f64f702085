#pragma once

#include "engine/Engine.h"

namespace VELKO::Modes
{
/// The stock of lives on which the event locations are played. Rewards may lift it above the maximum.
class SpecialModeLivesController
{
public:
    static int MaxLives();
    /// Seconds per life.
    static int LivesTimeOut();

    static int Lives();
    static void SetLives(int value);
    /// UTC; the minimum date-time while no life is pending.
    static DateTime NextLiveTime();
    static void SetNextLiveTime(DateTime value);

    /// Refills one life per period, also while the game is closed.
    static void UpdateLiveTime();
    static void RestoreAllLives();
    static void IncLife(int count, bool canOverride);
    static void DecLife();
    static bool HasLives();
    /// The gate before an event level. With `showShop` a refusal opens the shop, and `buyCallback` runs if the player
    /// leaves it with a life.
    static bool CanLoadLevel(bool showShop, Action buyCallback = {});
    /// Drops both cached values, so that the next read takes them from the profile that is stored now.
    static void ForgetCache();

    static inline Event<int> onChangeLivesCount;
    static inline Event<int> onResetLivesCount;

private:
    static inline std::optional<int> _lives;
    static inline DateTime _nextLiveTime;
};
} // namespace VELKO::Modes
