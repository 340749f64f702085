#pragma once

#include "engine/Engine.h"
#include "foundation/screens/IResourcesScreen.h"

namespace VELKO::Rewards
{

VELKO_ENUM(EAchievementsPage, std::uint8_t, NONE = 0, DAILY_TASKS = 10, ACHIEVEMENTS = 11, LEADERBOARD_GLOBAL = 20,
           LEADERBOARD_FRIENDS = 21);

/// The popup with the tasks and the leaderboard.
class AchievementsScreenUI : public Screens::IResourcesPopupScreen<AchievementsScreenUI>
{
public:
    void Show(bool tasks, bool leaderboard, bool animated, bool force);
    void Show(EAchievementsPage page, bool tasks, bool leaderboard, bool animated, bool force);
    using IResourcesPopupScreen::Show;
};

} // namespace VELKO::Rewards
