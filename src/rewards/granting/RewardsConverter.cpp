/*
 * Turns a JSON array of rows into reward models, each filled from its described fields and then
 * from one column per item kind.
 */
#include "rewards/granting/RewardsConverter.h"

#include "foundation/json/JsonMembers.h"

#include <nlohmann/json.hpp>

namespace VELKO::Rewards
{
namespace
{
RewardPtr ReadRow(JsonValue row)
{
    auto reward = std::make_shared<RewardModel>();
    JsonMembers members(row);
    reward->Describe(members);
    // Items follow the order of the enum, not that of the columns. An unset count adds nothing,
    // but a 0 that was read becomes an item.
    for (const EInventoryItem kind : EnumValues<EInventoryItem>())
    {
        std::optional<int> count;
        members(EnumName(kind), count);
        if (count)
            reward->RewardItems.emplace_back(kind, *count);
    }
    return reward;
}
} // namespace

std::vector<RewardPtr> RewardsConverter::ReadJson(JsonValue json)
{
    if (!json.IsReading())
        throw std::logic_error("RewardsConverter: reward rows can only be read");

    std::vector<RewardPtr> rewards;
    // Anything but an array gives an empty list, and entries that are not objects are skipped.
    if (json.Raw().is_array())
        json.ForEachItem(
            [&rewards](JsonValue row)
            {
                if (row.Raw().is_object())
                    rewards.push_back(ReadRow(row));
            });
    return rewards;
}
} // namespace VELKO::Rewards
