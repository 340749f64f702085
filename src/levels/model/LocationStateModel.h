#pragma once

#include "levels/model/LevelEnums.h"

#include <map>

namespace VELKO::Levels
{
/// The stored record of one location's progress.
struct LocationStateModel
{
    ELevelState LocationState = ELevelState::Locked;
    /// By level index.
    std::map<int, ELevelState> LevelStates;
    /// By the number of the EUpgradeItem.
    std::map<int, EUpgradeState> UpgradeStates;

    std::string Serialize() const;
    /// Nothing for a text that is no record; what is wrong with it is logged as a warning.
    static std::optional<LocationStateModel> Deserialize(std::string_view text);
};
} // namespace VELKO::Levels
