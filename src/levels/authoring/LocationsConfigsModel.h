#pragma once

#include "engine/Engine.h"
#include "levels/authoring/LevelItemModel.h"

namespace VELKO::Levels
{

/// A spreadsheet row with the price of one tier of one upgrade item.
struct LocationUpgradeItemModel
{
    void Describe(JsonMembers& json);

    int Location = 0;
    std::string ObjectName;
    EUpgradeItem ObjectId = EUpgradeItem::None;
    EUpgradeState UpgradeTier = EUpgradeState::None;
    int UpgradeCost = 0;
};

/// A designer's whole spreadsheet: the upgrade prices, and the levels of each location type.
struct LocationsConfigsModel
{
    void Describe(JsonMembers& json);

    std::vector<LocationUpgradeItemModel> LocationsUpgrades;
    std::map<ELocationType, std::vector<LevelItemModel>> GameModes;
};

} // namespace VELKO::Levels
