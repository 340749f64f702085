/*
 * Shows daily tasks, achievements and two leaderboards as pages of one popup. Show switches the
 * pages off and notes which groups were asked for; OnBeforeShow then switches on those whose
 * feature is enabled, fills them, rebuilds the paginator and opens the start page, in that order.
 * The tasks belong to AchievementsController, and the panels work on its lists.
 */
#include "rewards/tasks/AchievementsScreenUI.h"

#include "app/remote_config/RemoteConfigValues.h"
#include "app/sound/SoundManager.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/scroll/ScrollPaginator.h"
#include "monetization/ads/AdsManager.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "rewards/tasks/AchievementsController.h"
#include "rewards/tasks/UIBaseTasksPanel.h"
#include "services/analytics/AnalyticsController.h"
#include "services/backend/PlayFabController.h"
#include "services/leaderboard/UILeaderboardPage.h"

namespace VELKO::Rewards
{
using namespace App;
using Ads::AdsManager;
using Services::AnalyticsController;
using Services::PlayFabController;

REGISTER_COMPONENT(AchievementsScreenUI);

void AchievementsScreenUI::Show(EPage page, bool tasks, bool leaderboard, bool animated, bool force)
{
    // A call on the wrapper is passed to the loaded screen, so the lines below work on pages that
    // are bound.
    if (IsResourcesWrapper())
        return Load()->Show(page, tasks, leaderboard, animated, force);
    // A second tap on the button must not strip the popup that is coming up of its pages.
    if (ScreenState() != Screens::EScreenState::CLOSE && !force)
        return;

    // OnBeforeShow switches on the groups that were asked for and leaves the others alone, so
    // pages from an earlier showing have to go here.
    UpdateTasksPages(false);
    UpdateLeaderboardPages(false);
    _startPage = page;
    _tasks = tasks;
    _leaderboard = leaderboard;
    IResourcesPopupScreen::Show(animated, force);
}

void AchievementsScreenUI::BindScreen(Fields& fields)
{
    fields.Required("scrollPaginator", _scrollPaginator);
    fields.Required("dailyTasksPage", _dailyTasksPage);
    fields.Required("dailyTasksPanel", _dailyTasksPanel);
    fields.Required("achievementTasksPage", _achievementTasksPage);
    fields.Required("achievementTasksPanel", _achievementTasksPanel);
    fields.Required("globalLeaderboard", _globalLeaderboard);
    fields.Required("friendsLeaderboard", _friendsLeaderboard);
    fields.Optional("disableAdsBanner", _disableAdsBanner);
}

void AchievementsScreenUI::OnCloseClick()
{
    // Taps during the opening or closing animation are ignored, so a close is tracked and started
    // once.
    if (ScreenState() != Screens::EScreenState::OPEN)
        return;
    AnalyticsController::TrackButtonClick(EScreenId::Achievements, EButtonId::Close);
    _scrollPaginator->SetIsActive(false);
    IResourcesPopupScreen::OnCloseClick();
}

void AchievementsScreenUI::OnBeforeShow()
{
    IResourcesPopupScreen::OnBeforeShow();
    CheckAdsBanner(true);
    if (_tasks)
    {
        // Activation comes first, because InitTasksPages skips pages that are not active.
        UpdateTasksPages(true);
        InitTasksPages();
    }
    if (_leaderboard)
    {
        UpdateLeaderboardPages(true);
        InitLeaderboardPages();
    }
    // The paginator is rebuilt once it is settled which pages are active, and the start page can
    // be opened only after that.
    UpdateScrollPaginator();
    OpenStartPage();

    SoundManager::PlaySound(ESound::popup_appear);
    GameEventsManager::LogActionHandler(EGameAction::Popup_Enable, EScreenId::Achievements);
    AnalyticsController::TrackWindowShow(EScreenId::Achievements);
}

void AchievementsScreenUI::OnAfterShow()
{
    IResourcesPopupScreen::OnAfterShow();
    // UpdateScrollPaginator switched scrolling off; it comes back once the popup has finished
    // opening, so the pages cannot be dragged during the animation.
    _scrollPaginator->GetScrollRect()->SetEnabled(true);
}

void AchievementsScreenUI::OnBeforeHide()
{
    IResourcesPopupScreen::OnBeforeHide();
    if (_showEvent)
        SoundManager::PlaySound(ESound::popup_disappear);
}

void AchievementsScreenUI::OnAfterHide()
{
    if (_showEvent)
    {
        AnalyticsController::TrackWindowHide(EScreenId::Achievements, _showTime);
        GameEventsManager::LogActionHandler(EGameAction::Popup_Disable);
        CheckAdsBanner(false);
    }
    IResourcesPopupScreen::OnAfterHide();
    // Forgotten so that the next showing does not inherit this page.
    _startPage = EPage::NONE;
}

void AchievementsScreenUI::UpdateScrollPaginator()
{
    _scrollPaginator->UpdatePages();
    _scrollPaginator->UpdateAnchors();
    _scrollPaginator->SetIsActive(true);
    _scrollPaginator->SetShowTogglers(true);
    _scrollPaginator->GetScrollRect()->SetEnabled(false);
    _scrollPaginator->InitializePages();
}

void AchievementsScreenUI::UpdateTasksPages(bool canActive)
{
    // With `canActive` false the controller is not asked at all. That matters, since asking can
    // switch the feature on and create its tasks.
    const bool active = canActive && AchievementsController::Instance()->IsEnableAchievements();
    _dailyTasksPage->SetActive(active);
    _achievementTasksPage->SetActive(active);
}

void AchievementsScreenUI::InitTasksPages()
{
    const auto controller = AchievementsController::Instance();
    if (_dailyTasksPage->IsActive())
        _dailyTasksPanel->Initialize(controller->GetDailyTasks());
    if (_achievementTasksPage->IsActive())
        _achievementTasksPanel->Initialize(controller->GetAchievementTasks());
}

void AchievementsScreenUI::UpdateLeaderboardPages(bool canActive)
{
    // The friends page needs its own remote setting on top of the service, so the global page may
    // stand alone.
    const bool active = canActive && PlayFabController::IsEnable();
    _globalLeaderboard->SetActive(active);
    _friendsLeaderboard->SetActive(active && RemoteConfigValues::leaderboard_friends());
}

void AchievementsScreenUI::InitLeaderboardPages()
{
    if (!PlayFabController::IsEnable())
        return;
    // Whether friends are shown is fixed now, while the global page is looked at again when the
    // callback runs.
    const auto initialize = [this, withFriends = _friendsLeaderboard->IsActive()]
    {
        if (_globalLeaderboard->IsActive())
            _globalLeaderboard->InitializeLeaderboard();
        if (withFriends)
            _friendsLeaderboard->InitializeLeaderboard();
    };
    // The tables are filled from the callback, after the upload of the waiting score, so that they
    // can take it into account.
    PlayFabController::Instance()->UploadLeaderboardTempScore(Guarded(this, initialize));
}

void AchievementsScreenUI::OpenStartPage()
{
    const auto level = Words::SelectorLettersController::Instance();
    // With no page asked for, a level that is not being played leads to the global leaderboard, if
    // the service is available.
    if (_startPage == EPage::NONE && level && PlayFabController::IsAvailable() && !level->IsGame())
        _startPage = EPage::LEADERBOARD_GLOBAL;

    // A page that is known but switched off falls back to the first one: asking for ACHIEVEMENTS
    // while the feature is off opens page 0. NONE ends there too, as PageOf gives null for it.
    if (ScrollPaginatorPage* page = PageOf(_startPage); page && page->IsActive())
        _scrollPaginator->OpenPage(page, false, true);
    else
        _scrollPaginator->OpenPage(0, false, true);
}

ScrollPaginatorPage* AchievementsScreenUI::PageOf(EPage page) const
{
    switch (page)
    {
    case EPage::DAILY_TASKS: return _dailyTasksPage;
    case EPage::ACHIEVEMENTS: return _achievementTasksPage;
    case EPage::LEADERBOARD_GLOBAL: return _globalLeaderboard;
    case EPage::LEADERBOARD_FRIENDS: return _friendsLeaderboard;
    default: return nullptr;
    }
}

void AchievementsScreenUI::CheckAdsBanner(bool forShowScreen)
{
    // The field is optional, and a screen without it leaves the banner alone.
    if (!_disableAdsBanner || !AdsManager::IsShowBanner())
        return;
    if (forShowScreen)
        AdsManager::HideBanner(false);
    else if (AdsManager::IsHideBanner())
        AdsManager::ShowBanner(EAdsPlacement::Banner_bot_test, false);
}
} // namespace VELKO::Rewards
