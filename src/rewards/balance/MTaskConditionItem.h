#pragma once

#include "engine/Engine.h"

namespace VELKO
{
class JsonMembers;
}

namespace VELKO::Rewards
{
VELKO_ENUM(ETaskConditionField, std::uint8_t, NONE, LANGUAGE);
VELKO_ENUM(ETaskConditionRelation, std::uint8_t, NONE, EQUALS);

/// A row of the balance table that restricts the task rows which name its uid.
struct MTaskConditionItem
{
    std::string UID;
    std::string Id;
    ETaskConditionField Field = ETaskConditionField::NONE;
    ETaskConditionRelation Relation = ETaskConditionRelation::NONE;
    std::string Value;

    void Describe(JsonMembers& json);
};
} // namespace VELKO::Rewards
