/*
 * Loads a leaderboard from the backend and spreads the answer over the list, the player's own row
 * and the countdown. InitializeLeaderboard subscribes to the backend events and starts a load;
 * those events and the end of the countdown load again. The top rows come first, and if the player
 * is not among them, a second request fetches the player's own row. Answers that arrive when the
 * page is no longer shown are dropped. Hide empties the list, hides the own row, stops the
 * countdown and ends the subscriptions.
 */
#include "services/leaderboard/UILeaderboardPage.h"

#include "foundation/timers/BaseUITimerText.h"
#include "services/backend/PlayFabAuthController.h"
#include "services/backend/PlayFabController.h"
#include "services/backend/PlayFabLeaderboardController.h"
#include "services/leaderboard/UILeaderboardCurrentPlayerPanel.h"
#include "services/leaderboard/UILeaderboardScrollView.h"

namespace VELKO::Services
{
REGISTER_COMPONENT(UILeaderboardPage);

namespace
{
using Requests = PlayFabLeaderboardController;

bool IsOfFriends(ELeaderboardType type)
{
    return type == ELeaderboardType::FRIENDS || type == ELeaderboardType::FRIENDS_PREVIOUS;
}

/// Reads the top of a leaderboard, or the rows around the player. A previous period that the player has no row in
/// gives nothing.
void Read(ELeaderboardType type, bool aroundPlayer, int count, const Requests::Callback& callback)
{
    // Stays unset for the current period; the previous types take it from the player's stored row
    // of that period.
    Requests::Version version;
    if (type == ELeaderboardType::GLOBAL_PREVIOUS || type == ELeaderboardType::FRIENDS_PREVIOUS)
    {
        const auto& previous = PlayFabController::Instance()->PreviousLeaderboardUserStats();
        if (!previous)
            return callback({});
        version = previous->Version;
    }

    const std::string statistic = PlayFabController::GetLeaderboardWeeklyName();
    if (IsOfFriends(type) && aroundPlayer)
        Requests::GetFriendLeaderboardAroundPlayer(statistic, count, version, true, callback);
    else if (IsOfFriends(type))
        Requests::GetFriendLeaderboard(statistic, count, version, true, callback);
    else if (aroundPlayer)
        Requests::GetLeaderboardAroundPlayer(statistic, count, version, callback);
    else
        Requests::GetCustomLeaderboard(statistic, count, version, callback);
}
} // namespace

void UILeaderboardPage::Bind(Fields& fields)
{
    ScrollPaginatorPage::Bind(fields);
    fields.Required("type", _type);
    fields.Required("scrollView", _scrollView);
    fields.Optional("userPanel", _userPanel);
    fields.Optional("count", _count);
    fields.Optional("timerText", _timerText);
    fields.Optional("leftDaysText", _leftDaysText);
}

void UILeaderboardPage::SetActive(bool active)
{
    ScrollPaginatorPage::SetActive(active);
    if (!active)
        Hide();
}

void UILeaderboardPage::Hide()
{
    _scrollView->UpdateData(nullptr);
    if (_userPanel)
        _userPanel->SetVisible(false);
    StopCountdown();
    // The page can be disabled after the controller is gone, as on shutdown, and then there is
    // nothing to unsubscribe from.
    if (PlayFabController::HasInstance())
    {
        PlayFabController::Instance()->onLogin.RemoveAll(this);
        PlayFabController::Instance()->onSetPlayerInfo.RemoveAll(this);
    }
}

void UILeaderboardPage::InitializeLeaderboard()
{
    PlayFabController::Instance()->onLogin.Add(this, &UILeaderboardPage::OnPlayFabUpdate);
    PlayFabController::Instance()->onSetPlayerInfo.Add(this, &UILeaderboardPage::OnPlayFabUpdate);
    ReloadLeaderboard();
}

void UILeaderboardPage::OnPlayFabUpdate()
{
    if (IsShown())
        ReloadLeaderboard();
}

void UILeaderboardPage::ReloadLeaderboard()
{
    StopCountdown();
    // The list has to know the player's id before the rows arrive, so that the cell showing the
    // player can be recognised.
    _scrollView->SetMainItemId(PlayFabAuthController::PlayFabId());
    LoadLeaderboard(_type);
    // No stats are requested here, because OnLoadLeaderboard asks for them itself when the loaded
    // rows lack the player.
    InitializeCurrentUserPanel(false);
}

void UILeaderboardPage::InitializeCurrentUserPanel(bool loadStats)
{
    if (!_userPanel)
        return;
    // Hidden until a row arrives, so that the panel does not show stale data during the load.
    _userPanel->SetVisible(false);
    _userPanel->Initialize(_scrollView);
    if (loadStats)
        LoadCurrentPlayerStats(_type);
}

void UILeaderboardPage::LoadLeaderboard(ELeaderboardType type)
{
    const auto loaded = [this](const LeaderboardResult& result)
    {
        // Without this check, a late answer would refill the list and restart the countdown that
        // Hide has just cleared.
        if (!IsShown())
            return;
        OnLoadLeaderboard(result.Entries);
        SetResetTime(result.NextReset);
    };
    Read(type, false, _count, Guarded(this, loaded));
}

void UILeaderboardPage::LoadCurrentPlayerStats(ELeaderboardType type)
{
    const auto loaded = [this](const LeaderboardResult& result)
    {
        if (IsShown())
            OnLoadLeaderboardAroundPlayer(result.Entries);
    };
    Read(type, true, 1, Guarded(this, loaded));
}

void UILeaderboardPage::OnLoadLeaderboard(const std::vector<LeaderboardEntry>& entries)
{
    const auto items = std::make_shared<std::vector<LeaderboardItemData>>();
    for (const LeaderboardEntry& entry : entries)
        items->push_back(LeaderboardItemData::FromEntry(entry));
    // A player within the top rows needs no second request. With _count at 100, a player in place
    // 150 is not found here and is asked for separately.
    if (!ShowOwnRow(entries))
        LoadCurrentPlayerStats(_type);
    _scrollView->UpdateData(items);
}

void UILeaderboardPage::OnLoadLeaderboardAroundPlayer(const std::vector<LeaderboardEntry>& entries)
{
    if (!entries.empty())
        ShowOwnRow(entries);
    else if (_userPanel)
        _userPanel->SetVisible(false);
}

bool UILeaderboardPage::ShowOwnRow(const std::vector<LeaderboardEntry>& entries)
{
    const auto own = std::ranges::find(entries, PlayFabAuthController::PlayFabId(), &LeaderboardEntry::PlayFabId);
    if (own != entries.end())
        OnLoadCurrentPlayerStats(LeaderboardItemData::FromEntry(*own));
    return own != entries.end();
}

void UILeaderboardPage::OnLoadCurrentPlayerStats(const LeaderboardItemData& row)
{
    if (!_userPanel)
        return;
    _userPanel->SetVisible(true);
    _userPanel->UpdateContent(PlayFabController::WithTestPosition(row));
}

void UILeaderboardPage::SetResetTime(std::optional<DateTime> resetTime)
{
    // The order of the tests matters, as the time is read only once it is known to be set. The
    // flag also stays true while the days are shown instead of the running clock, so a derived
    // page can use it to keep its panel in view.
    _timerActive = _timerText && resetTime && *resetTime > Clock::UtcNow();
    if (!_timerText)
        return;

    const int days = _timerActive ? (*resetTime - Clock::UtcNow()).Days() : 0;
    // With 2 days left the day text shows "COUNT" as 2 and the clock is stopped; with 0 the day
    // text is hidden and the clock runs. Without a day text the clock runs however long the period
    // lasts.
    const bool showsDays = _leftDaysText && days >= 1;
    if (_leftDaysText)
    {
        _leftDaysText->SetParameter("COUNT", days);
        _leftDaysText->Owner()->SetActive(showsDays);
    }

    // When the clock runs out, the page loads itself anew, which brings the next reset time along
    // with the rows.
    if (_timerActive && !showsDays)
        _timerText->StartTimer(*resetTime, true, Guarded(this, [this] { InitializeLeaderboard(); }));
    else
        StopCountdown();
}

void UILeaderboardPage::StopCountdown()
{
    if (_timerText)
        _timerText->StopTimer();
}
} // namespace VELKO::Services
