/*
 * Converts between tiers, sets of tiers and their text form. Each tier is one bit, so sets are
 * joined with a bitwise or.
 */
#include "levels/objects/EUpgradeItemFlag.h"

namespace VELKO::Levels
{
bool ParseField(Fields&, std::string_view text, EUpgradeItemFlag& flags)
{
    flags = EUpgradeItemFlag::Zero;
    for (const std::string& word : SplitWords(text))
    {
        const auto flag = ParseEnum<EUpgradeItemFlag>(word);
        if (!flag)
            return false;
        flags = flags | *flag;
    }
    return true;
}

EUpgradeItemFlag EUpgradeItemFlagExtension::ConvertToFlag(EUpgradeState state)
{
    const bool isTier = state >= EUpgradeState::Empty && state <= EUpgradeState::Fourth;
    // The tier's number is the bit's position: state 3 gives 1 << 3 = 8, which is Third.
    return isTier ? static_cast<EUpgradeItemFlag>(1 << ToInt(state)) : EUpgradeItemFlag::Zero;
}

bool EUpgradeItemFlagExtension::Contains(EUpgradeItemFlag flags, EUpgradeItemFlag other)
{
    return (flags | other) == flags;
}

bool EUpgradeItemFlagExtension::Contains(EUpgradeItemFlag flags, EUpgradeState state)
{
    // A state that is no tier converts to Zero, which the test above finds in any set, so None is
    // ruled out first.
    return state != EUpgradeState::None && Contains(flags, ConvertToFlag(state));
}
} // namespace VELKO::Levels
