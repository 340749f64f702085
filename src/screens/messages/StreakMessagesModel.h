#pragma once

#include "engine/Engine.h"
#include "foundation/helpers/OrderedMap.h"

namespace VELKO
{
class JsonMembers;
}

namespace VELKO::Screens
{
VELKO_ENUM(EMessageItem, std::uint8_t, NONE = 0, COMBO_2 = 2, COMBO_3, COMBO_4, COMBO_X2 = 10, COMBO_EASY,
           DAILY_TASK_COMPLETE = 20, CLOTHES_COMPLETE = 30);

/// Which praise a streak of words earns, by its length.
struct StreakMessagesModel
{
    /// The remote table; nothing when it is empty or unreadable.
    static std::optional<StreakMessagesModel> FromRemoteConfig();
    void Describe(JsonMembers& json);

    bool TryGetValue(int key, EMessageItem& item) const;
    /// The first streak length that counts as a combo of 2, 3 or 4.
    int GetStreakMessageKey(int combo, int defaultValue) const;

    OrderedMap<int, EMessageItem> Items;
};
} // namespace VELKO::Screens
