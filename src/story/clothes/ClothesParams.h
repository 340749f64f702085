#pragma once

#include "engine/Engine.h"

namespace VELKO::Story
{
/// The state of the clothes collection. Dates are local time; every setter stores at once.
class ClothesParams
{
public:
    /// Never true on a weak device.
    bool Enable() const;
    void SetEnable(bool enable);
    /// Whether the collection was ever activated.
    bool ClothesJoin() const;
    void SetClothesJoin(bool join);
    bool ClothesClaimReward() const;
    void SetClothesClaimReward(bool claimed);

    /// An absent date becomes now.
    DateTime FirstDateTime() const;
    void SetFirstDateTime(DateTime time);
    /// The time from which the next present may be taken.
    DateTime CurrentDateTime() const;
    void SetCurrentDateTime(DateTime time);

    /// One flag per present, set once it is taken. Storing none deletes them.
    std::vector<bool> ClothesDates() const;
    void SetClothesDates(const std::optional<std::vector<bool>>& dates);

    /// Levels rewarded since the present became due. It is kept only in memory.
    int CurrentGameForTake() const { return _currentGameForTake; }
    void SetCurrentGameForTake(int count) { _currentGameForTake = count; }

    static int NeedGameForTake();
    static std::string MinLevel();

private:
    int _currentGameForTake = 0;
};
} // namespace VELKO::Story
