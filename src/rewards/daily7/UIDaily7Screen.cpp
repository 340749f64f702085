/*
 * Runs a calendar of daily chests whose progress lives in the global preferences: the active flag,
 * the count of opened chests and the day on which the next one is due. Initialize, a level event
 * or the first showing of the screen turns the calendar on. Each showing derives the buttons and
 * the cards from those stored values. A tap on the open button stores the new progress, then plays
 * the chest, flips its card and ends in OnChestFlipped, which closes or refreshes the screen.
 * While that chain runs, `_openingChest` blocks closing and further taps.
 */
#include "rewards/daily7/UIDaily7Screen.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/timers/BaseUITimerText.h"
#include "foundation/timers/StoredTime.h"
#include "foundation/ui/ButtonFeedback.h"
#include "levels/managers/LevelsManager.h"
#include "levels/model/LevelItemExtensions.h"
#include "rewards/balance/BalanceConfigs.h"
#include "rewards/daily7/UIDaily7Item.h"

namespace VELKO::Rewards
{
using namespace App;

REGISTER_COMPONENT(UIDaily7Screen);

namespace
{
constexpr AnimatorId CanOpenParameter = "can_open";

int OpenedChests()
{
    // The count doubles as the index of the next card, so a negative stored value is read as 0.
    return std::max(PlayerPrefsManager::GetInt(EPlayerPrefsKey::daily7_open_chests, 0, EPrefsScope::Global), 0);
}

void SetOpenedChests(int count)
{
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::daily7_open_chests, count, EPrefsScope::Global);
}
} // namespace

bool UIDaily7Screen::IsEnable()
{
    return PlayerPrefsManager::GetBool(EPlayerPrefsKey::daily7_active, false, EPrefsScope::Global);
}

void UIDaily7Screen::SetIsEnable(bool enable)
{
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::daily7_active, enable, EPrefsScope::Global);
}

DateTime UIDaily7Screen::NextOpenTime()
{
    // The getter writes on its first use: without a stored time it saves tomorrow, so the waiting
    // starts from this call and does not move on with every read.
    if (!PlayerPrefsManager::HasKey(EPlayerPrefsKey::daily7_next_open_time, EPrefsScope::Global))
        SetNextOpenTime();
    // The next chest is due tomorrow at the latest.
    return StoredTime::End(
        PlayerPrefsManager::GetDateTime(EPlayerPrefsKey::daily7_next_open_time, {}, EPrefsScope::Global),
        Clock::Today().AddDays(1), "daily7_next_open_time", [](DateTime time) { SetNextOpenTime(time); });
}

void UIDaily7Screen::SetNextOpenTime(DateTime time)
{
    PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::daily7_next_open_time, time, EPrefsScope::Global);
}

void UIDaily7Screen::Initialize(bool force)
{
    if (IsEnable())
        return;
    // A data reset leaves no levels until the menu that it reloads has started; that menu asks again.
    const Levels::LevelsManager* story = ApplicationController::SimpleLevelsManager();
    if (!force && !story)
        return;
    // Subscribed before the check below, so that a player who is still short of the level is
    // checked again at later level events.
    if (!force)
        GameEventsManager::onHappenedGlobalAction.Add(&OnGameAction);
    // A forced call passes a null level, which the overload below accepts without comparing it to
    // the configured one.
    Initialize(force ? nullptr : story->GetFirstAvailableLevelItem());
}

void UIDaily7Screen::Initialize(const Levels::LevelItem* level)
{
    if (level && Levels::LevelItemExtensions::CompareTo(level, RemoteConfigValues::daily7_activated_level()) < 0)
        return;
    SetIsEnable(true);
    // The first chest is due on the day after activation: activated on a Monday, CanOpen stays
    // false until Tuesday.
    SetNextOpenTime();
}

const std::vector<std::string>& UIDaily7Screen::Rewards()
{
    // The list is parsed on first use and then kept. If nothing could be read it stays empty, and
    // the next call tries again.
    if (_rewards.empty())
        JsonExtensions::TryDeserializeObject(RemoteConfigValues::daily7_rewards(), _rewards);
    return _rewards;
}

void UIDaily7Screen::Start()
{
    IResourcesPopupScreen::Start();
    // Each of these animators switches itself off at its "finish" event, so whoever plays one
    // again has to enable it first.
    for (Animator* animator : {_openButtonAnimator.Get(), _windowAnimator.Get(), _chestsAnimator.Get()})
        animator->onEvent.Add(this,
                              [animator](const std::string& param)
                              {
                                  if (param == "finish")
                                      animator->SetEnabled(false);
                              });
    _backButton->onClick.Add(this, &UIDaily7Screen::OnBackButtonClick);
    _closeButton->onClick.Add(this, &UIDaily7Screen::OnCloseClick);
    _tomorrowButton->onClick.Add(this, &UIDaily7Screen::OnTomorrowButtonClick);
    _openButton->onClick.Add(this, &UIDaily7Screen::OnOpenButtonClick);
}

void UIDaily7Screen::BindScreen(Fields& fields)
{
    fields.Required("backButton", _backButton);
    fields.Required("closeButton", _closeButton);
    fields.Required("windowAnimator", _windowAnimator);
    fields.Required("chestsAnimator", _chestsAnimator);
    fields.Required("days", _rewardItems);
    fields.Required("openButton", _openButton);
    fields.Required("openButtonAnimator", _openButtonAnimator);
    fields.Required("tomorrowButton", _tomorrowButton);
    fields.Required("timerText", _timerText);
}

void UIDaily7Screen::OnBeforeShow()
{
    IResourcesPopupScreen::OnBeforeShow();
    GameEventsManager::LogActionHandler(EGameAction::Popup_Enable);
    // CanOpen needs this flag, so it has to be set before the buttons and the cards are worked out
    // below.
    SetIsEnable(true);
    _windowAnimator->SetEnabled(true);
    _windowAnimator->Play("Show");
    _chestsAnimator->SetEnabled(false);
    _closeButton->Owner()->SetActive(false);
    // Stopped before SetButtonsStates, which may start it anew.
    _timerText->StopTimer();
    SetButtonsStates();
    SetChests(false);
}

void UIDaily7Screen::OnAfterShow()
{
    IResourcesPopupScreen::OnAfterShow();
    _chestsAnimator->SetEnabled(true);
}

void UIDaily7Screen::OnAfterHide()
{
    if (_showEvent)
        GameEventsManager::LogActionHandler(EGameAction::Popup_Disable);
    IResourcesPopupScreen::OnAfterHide();
    _timerText->StopTimer();
    _windowAnimator->SetEnabled(false);
    _chestsAnimator->SetEnabled(false);
}

void UIDaily7Screen::OnCloseClick()
{
    // Ignored from the tap on the open button until OnChestFlipped, which clears the flag before
    // it closes the screen through this same method.
    if (!_openingChest)
        IResourcesPopupScreen::OnCloseClick();
}

void UIDaily7Screen::OnGameAction(EGameAction action, const ActionData&)
{
    if ((action == EGameAction::LevelStart || action == EGameAction::LevelRewarded) && !IsEnable())
        Initialize(ApplicationController::CurrentLevelsManager()->CurrentLevel());
}

std::shared_ptr<RewardModel> UIDaily7Screen::RewardOf(int day)
{
    // The id list may be shorter than the row of cards; a day beyond its end gives null. The log
    // counts days from 1, so index 2 is reported as day '3'.
    const auto row =
        HasIndex(Rewards(), day) ? BalanceConfigs::Instance()->GetReward(Rewards()[day], false, true) : nullptr;
    if (!row)
        Log::Error("UIDaily7Screen -> Rewards -> there is no reward for day '{}'", day + 1);
    return row;
}

void UIDaily7Screen::SetButtonsStates()
{
    const bool canOpen = CanOpen();
    _openButton->Owner()->SetActive(canOpen);
    _tomorrowButton->Owner()->SetActive(!canOpen);
    _openButtonAnimator->SetEnabled(canOpen);
    _openButtonAnimator->SetBool(CanOpenParameter, canOpen);
    // The timer runs only while the next chest lies in the future. When it ends, both the buttons
    // and the cards are worked out again, so a screen left open until then can offer the chest
    // without being reopened.
    if (!canOpen && IsEnable() && NextOpenTime() > Clock::Now())
        _timerText->StartTimer(NextOpenTime(), false,
                               [this]
                               {
                                   SetButtonsStates();
                                   SetChests(false);
                               });
}

void UIDaily7Screen::SetChests(bool animated)
{
    // A full round starts over: with seven cards, a stored count of 7 becomes 0, so no card is
    // shown as opened and day 0 is next.
    if (OpenedChests() >= Count(_rewardItems))
        SetOpenedChests(0);
    const int opened = OpenedChests();
    for (int day = 0; day < Count(_rewardItems); ++day)
    {
        const auto& item = _rewardItems[day];
        // Cards before the count are flipped and need neither reward nor caption. With a count of
        // 2, cards 0 and 1 are flipped, card 2 is the active one and the later ones are merely
        // closed.
        item->SetState(day < opened, animated);
        if (day < opened)
            continue;
        item->SetReward(RewardOf(day));
        item->SetDayText(day, day == opened, CanOpen());
    }
}

// The first tap does not leave the screen but reveals the close button. Later taps do nothing, so
// the growing button is not reset to zero scale.
void UIDaily7Screen::OnBackButtonClick()
{
    constexpr float GrowTime = 0.25f;
    GameObject* close = _closeButton->Owner();
    if (close->ActiveSelf())
        return;
    close->SetActive(true);
    close->SetLocalScale(0);
    Tweens::Scale(close, 1, GrowTime);
}

void UIDaily7Screen::OnTomorrowButtonClick()
{
    if (!IsIdle())
        return;
    ButtonFeedback::Light();
    OnCloseClick();
}

void UIDaily7Screen::OnOpenButtonClick()
{
    const int day = OpenedChests();
    if (!IsIdle() || !CanOpen() || !HasIndex(_rewardItems, day))
        return;
    ButtonFeedback::Light();
    const auto row = RewardOf(day);
    // Nothing has been stored yet, so a day without a reward keeps its place as the next chest;
    // the player is given the close button instead.
    if (!row)
        return OnBackButtonClick();

    _openingChest = true;
    _openButtonAnimator->SetBool(CanOpenParameter, false);
    if (day + 1 == Count(_rewardItems))
    {
        _chestsAnimator->Play("Idle");
        _chestsAnimator->SetEnabled(false);
    }
    // Progress is stored before the chest plays, so CanOpen is already false during the animation.
    // Opening day 2 stores a count of 3 and makes the next chest due tomorrow.
    SetNextOpenTime();
    SetOpenedChests(day + 1);
    _rewardItems[day]->OpenChest(row, [this, day]
                                 { _rewardItems[day]->SetState(true, true, [this, day] { OnChestFlipped(day); }); });
}

void UIDaily7Screen::OnChestFlipped(int day)
{
    // Cleared first, since OnCloseClick would otherwise ignore the automatic close.
    _openingChest = false;
    if (RemoteConfigValues::daily7_auto_close())
        return OnCloseClick();
    SetButtonsStates();
    // The following card becomes the current one but cannot be opened, being due tomorrow. After
    // the last card there is none, and SetChests resets the count and turns the whole row back.
    if (HasIndex(_rewardItems, day + 1))
        _rewardItems[day + 1]->SetDayText(day + 1, true, false);
    else
        SetChests(true);
}
} // namespace VELKO::Rewards
