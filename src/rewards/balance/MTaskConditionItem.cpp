/*
 * Ties each field of a condition row to its JSON key, all of them lower case.
 */
#include "rewards/balance/MTaskConditionItem.h"

#include "foundation/json/JsonMembers.h"

namespace VELKO::Rewards
{
void MTaskConditionItem::Describe(JsonMembers& json)
{
    json("uid", UID);
    json("id", Id);
    json("field", Field);
    json("relation", Relation);
    json("value", Value);
}
} // namespace VELKO::Rewards
