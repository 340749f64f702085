/*
 * Declares a popup with two optional groups of pages, tasks and leaderboards, and a choice of
 * start page. The shorter Show overloads only fill in defaults and end in the one with five
 * arguments. An EPage argument asks for a page, while booleans alone leave it at NONE. The
 * overrides hook into binding, showing, hiding and the close click, and the private fields hold
 * the paginator, its pages and the settings of the screen.
 */
#pragma once

#include "engine/Engine.h"
#include "foundation/screens/IResourcesScreen.h"

namespace VELKO
{
class ScrollPaginator;
class ScrollPaginatorPage;
} // namespace VELKO

namespace VELKO::Services
{
class UILeaderboardPage;
}

namespace VELKO::Rewards
{
class UIBaseTasksPanel;

// NONE stands for no particular page: the overloads that take no page pass it on.
VELKO_ENUM(EAchievementsPage, std::uint8_t, NONE = 0, DAILY_TASKS = 10, ACHIEVEMENTS = 11, LEADERBOARD_GLOBAL = 20,
           LEADERBOARD_FRIENDS = 21);

/// The popup whose pages are the daily tasks, the achievements and the two leaderboards.
class AchievementsScreenUI : public Screens::IResourcesPopupScreen<AchievementsScreenUI>
{
public:
    using EPage = EAchievementsPage;

    // Two booleans mean `animated` and `force`. To choose the groups with booleans a caller must
    // pass all four, because that overload has no defaults.
    void Show(bool animated = true, bool force = false) override { Show(EPage::NONE, animated, force); }
    void Show(EPage page, bool animated = true, bool force = false) { Show(page, true, true, animated, force); }
    /// `tasks` and `leaderboard` choose the groups of pages.
    void Show(bool tasks, bool leaderboard, bool animated, bool force)
    {
        Show(EPage::NONE, tasks, leaderboard, animated, force);
    }
    void Show(EPage page, bool tasks, bool leaderboard, bool animated, bool force);

protected:
    void BindScreen(Fields& fields) override;
    void OnCloseClick() override;
    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnBeforeHide() override;
    void OnAfterHide() override;

private:
    void UpdateScrollPaginator();
    void UpdateTasksPages(bool canActive);
    void InitTasksPages();
    void UpdateLeaderboardPages(bool canActive);
    void InitLeaderboardPages();
    void OpenStartPage();
    ScrollPaginatorPage* PageOf(EPage page) const;
    void CheckAdsBanner(bool forShowScreen);

    Ref<ScrollPaginator> _scrollPaginator;
    Ref<ScrollPaginatorPage> _dailyTasksPage;
    Ref<UIBaseTasksPanel> _dailyTasksPanel;
    Ref<ScrollPaginatorPage> _achievementTasksPage;
    Ref<UIBaseTasksPanel> _achievementTasksPanel;
    Ref<Services::UILeaderboardPage> _globalLeaderboard;
    Ref<Services::UILeaderboardPage> _friendsLeaderboard;
    bool _disableAdsBanner = false;

    // Both groups start switched on, which matches what the overloads without group arguments
    // pass.
    bool _tasks = true;
    bool _leaderboard = true;
    EPage _startPage = EPage::NONE;
};
} // namespace VELKO::Rewards
