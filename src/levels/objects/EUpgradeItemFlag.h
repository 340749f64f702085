#pragma once

#include "engine/Engine.h"
#include "levels/model/LevelEnums.h"

namespace VELKO::Levels
{
/// A set of tiers; Default is the tier Empty.
VELKO_ENUM(EUpgradeItemFlag, int, Zero = 0, Default = 1, First = 2, Second = 4, Third = 8, Fourth = 16);

constexpr EUpgradeItemFlag operator|(EUpgradeItemFlag a, EUpgradeItemFlag b)
{
    return static_cast<EUpgradeItemFlag>(ToInt(a) | ToInt(b));
}

/// Reads a list of names, such as "Default First".
bool ParseField(Fields& fields, std::string_view text, EUpgradeItemFlag& flags);

namespace EUpgradeItemFlagExtension
{
EUpgradeItemFlag ConvertToFlag(EUpgradeState state);
bool Contains(EUpgradeItemFlag flags, EUpgradeItemFlag other);
/// No set holds None.
bool Contains(EUpgradeItemFlag flags, EUpgradeState state);
} // namespace EUpgradeItemFlagExtension
} // namespace VELKO::Levels
