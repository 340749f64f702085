/*
 * Ties the fields of the spreadsheet models to their JSON names: the upgrade prices form one list,
 * the levels are grouped by location type.
 */
#include "levels/authoring/LocationsConfigsModel.h"

namespace VELKO::Levels
{

void LocationUpgradeItemModel::Describe(JsonMembers& json)
{
    json("LOCATION", Location);
    json("OBJECT", ObjectName);
    json("OBJECT_ID", ObjectId);
    json("UPGRADE_TIER", UpgradeTier);
    json("UPGRADE COST", UpgradeCost);
}

void LocationsConfigsModel::Describe(JsonMembers& json)
{
    json("locations_upgrades", LocationsUpgrades);
    json("game_modes", GameModes);
}

} // namespace VELKO::Levels
