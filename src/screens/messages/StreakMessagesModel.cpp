/*
 * Reads the remote table of praise and looks it up both ways, from a streak length to its item and
 * from a combo back to a streak length. An empty table counts as no table.
 */
#include "screens/messages/StreakMessagesModel.h"

#include "app/remote_config/RemoteConfigValues.h"
#include "foundation/json/JsonExtensions.h"

namespace VELKO::Screens
{
std::optional<StreakMessagesModel> StreakMessagesModel::FromRemoteConfig()
{
    auto table =
        JsonExtensions::SafeDeserializeObject<StreakMessagesModel>(App::RemoteConfigValues::words_streak_messages());
    return table.Items.empty() ? std::nullopt : std::optional(std::move(table));
}

void StreakMessagesModel::Describe(JsonMembers& json)
{
    json("items", Items);
}

bool StreakMessagesModel::TryGetValue(int key, EMessageItem& item) const
{
    const auto found = Items.find(key);
    // A miss writes NONE, so the caller is not left with an old value.
    item = found != Items.end() ? found->second : EMessageItem::NONE;
    return found != Items.end();
}

// With an entry of 5 for COMBO_2, a combo of 2 gives 5, and a combo of 5 gives the default.
int StreakMessagesModel::GetStreakMessageKey(int combo, int defaultValue) const
{
    // The three combo items are numbered by their combo.
    if (combo >= ToInt(EMessageItem::COMBO_2) && combo <= ToInt(EMessageItem::COMBO_4))
        for (const auto& [streak, item] : Items)
            if (ToInt(item) == combo)
                return streak;
    return defaultValue;
}
} // namespace VELKO::Screens
