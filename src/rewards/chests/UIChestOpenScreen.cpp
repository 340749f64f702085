/*
 * Grants a chest's rewards as soon as it is asked for, then shows the chests one after another.
 * Show puts a record in the queue, ShowNext makes it the current one, and the screen hooks carry
 * it through opening, claiming and hiding, after which the next is taken. The record is shared
 * with callbacks that may outlive its turn, so they compare it with the current one before they
 * touch the popup. Its flags keep granting, claiming, doubling and finishing from happening twice.
 */
#include "rewards/chests/UIChestOpenScreen.h"

#include "app/root/ApplicationController.h"
#include "app/sound/SoundManager.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/ui/ButtonFeedback.h"
#include "monetization/ads/AdsManager.h"
#include "rewards/chests/ChestController.h"
#include "rewards/chests/UIBaseRewardItem.h"
#include "rewards/granting/RewardsController.h"

namespace VELKO::Rewards
{
using namespace App;
using Screens::EScreenState;

REGISTER_COMPONENT(UIChestOpenScreen);

namespace
{
constexpr float FadeTime = 0.5f;
constexpr float ScaleTime = 0.5f;
// Used both for the fade of the rewards panel and for the flight of the rows, so that the rows
// appear as they start to move.
constexpr float RowsDelay = 0.75f;
constexpr float FlightTime = 0.5f;
/// Between the double offer and the claim label.
constexpr float ClaimDelay = 2;

/// A comics page cannot be had twice.
bool CanDouble(EInventoryItem kind)
{
    return kind != EInventoryItem::COMICS_ITEM;
}
} // namespace

// Keeps the counts that were really added, which the rows display and a video doubles. If the
// grant returns nothing, the map stays empty. A bundle that the caller has granted arrives with
// the flag set and is not paid again.
void UIChestOpenScreen::Showing::Grant()
{
    if (reward && !std::exchange(isGranted, true))
        added = RewardsController::AddReward(reward, reason, false, true).value_or(RewardMap());
}

void UIChestOpenScreen::RewardRow::Bind(Fields& fields)
{
    fields.Required("kind", kind);
    fields.Required("view", view);
}

void UIChestOpenScreen::RewardPoints::Bind(Fields& fields)
{
    fields.Required("count", count);
    fields.Required("items", Items);
}

// The group is activated before the layout is rebuilt, and the fade starts from whatever alpha the
// group has, which is 0 after Hide.
void UIChestOpenScreen::FadingPanel::Show(bool animated, float delay)
{
    sequence.Kill();
    group->Owner()->SetActive(true);
    Layout::Rebuild(group->Owner());
    if (animated)
        sequence = Sequence(group).AppendInterval(delay).Append(Tweens::Fade(group, 1, FadeTime));
    else
        group->SetAlpha(1);
}

// An animated hide keeps the object active until it has faded out, and a Show in the meantime
// kills the sequence, so the late switch-off cannot hide the panel again.
void UIChestOpenScreen::FadingPanel::Hide(bool animated)
{
    const auto switchOff = [this]
    {
        group->SetAlpha(0);
        group->Owner()->SetActive(false);
    };
    sequence.Kill();
    if (animated)
        sequence = Sequence(group).Append(Tweens::Fade(group, 0, FadeTime)).AppendCallback(switchOff);
    else
        switchOff();
}

void UIChestOpenScreen::Show(const RewardPtr& rewardModel, ERewardsReason rewardsReason, bool animated, bool force)
{
    // The wrapper only forwards the call, so the queue and the events are those of the loaded
    // popup.
    if (IsResourcesWrapper())
        return Load()->Show(rewardModel, rewardsReason, animated, force);

    const auto showing = std::make_shared<Showing>();
    showing->reward = rewardModel;
    showing->reason = rewardsReason;
    showing->animated = animated;
    showing->force = force;
    if (rewardModel && rewardsReason == ERewardsReason::NONE)
    {
        // Taken now: the bundle is shared, and its next grant may pay other coins.
        showing->added = rewardModel->GrantedCounts();
        showing->isGranted = true;
    }
    // Paid in the same frame as what earned it, so that a kill before the lid opens cannot take it away.
    showing->Grant();
    _waiting.push_back(showing);
    ShowNext();
}

void UIChestOpenScreen::Show(bool animated, bool force)
{
    Show(nullptr, ERewardsReason::NONE, animated, force);
}

// A chest still in the queue keeps the callback in its record until OnBeforeShow copies it to the
// event. An empty queue means that the latest Show has already become current, so the callback
// replaces what the live event holds.
void UIChestOpenScreen::OnChestOpen(Action callback)
{
    if (IsResourcesWrapper())
        return Load()->OnChestOpen(std::move(callback));
    if (!_waiting.empty())
    {
        _waiting.back()->onChestOpen = std::move(callback);
        return;
    }
    onChestOpen.Clear();
    onChestOpen.Add(nullptr, std::move(callback));
}

void UIChestOpenScreen::OnOpenFinish(Action callback)
{
    if (IsResourcesWrapper())
        return Load()->OnOpenFinish(std::move(callback));
    if (!_waiting.empty())
    {
        _waiting.back()->onOpenFinish = std::move(callback);
        return;
    }
    onOpenFinish.Clear();
    onOpenFinish.Add(nullptr, std::move(callback));
}

void UIChestOpenScreen::OnHide(Action callback)
{
    if (IsResourcesWrapper())
        Load()->OnHide(std::move(callback));
    else if (!_waiting.empty())
        _waiting.back()->onHide = std::move(callback);
    else
        IScreen::OnHide(std::move(callback));
}

// Touches only the events of the chest that is showing; callbacks stored with waiting chests
// remain.
void UIChestOpenScreen::ClearEvents()
{
    onChestOpen.Clear();
    onOpenFinish.Clear();
}

// Takes the first `count` kinds of the list, 100 of each: 2 gives coins and LETTER_SELECT, and
// anything above 5 gives the five. The reason is not NONE, so Show really grants them.
void UIChestOpenScreen::TestShow1(int count, EChestStyle style)
{
    using enum EInventoryItem;
    constexpr int TestCount = 100;
    std::vector<RewardItem> items;
    for (const EInventoryItem kind : {COINS, LETTER_SELECT, CASPER_HINT, COMICS_ITEM, SPECIAL_LIFE})
        if (std::ssize(items) < count)
            items.emplace_back(kind, TestCount);
    Show(std::make_shared<RewardModel>("test", "test", style, std::move(items)), ERewardsReason::DEV);
}

void UIChestOpenScreen::Start()
{
    IResourcesPopupScreen::Start();
    // The feedback is given here and not in OnClaimButtonClick, because that method also runs by
    // itself after a watched video.
    _openButton->onClick.Add(this,
                             [this]
                             {
                                 ButtonFeedback::Light();
                                 OnClaimButtonClick();
                             });
    _openWithAdsButton->onClick.Add(this, &UIChestOpenScreen::OnAdsButtonClick);
}

void UIChestOpenScreen::OnDisable()
{
    // Hiding switches the popup off as well, but only after it has cleared the flag. Every chest was paid when it
    // was asked for, so those whose turn will not come are only dropped.
    if (_showEvent)
        _waiting.clear();
    IResourcesPopupScreen::OnDisable();
}

void UIChestOpenScreen::BindScreen(Fields& fields)
{
    fields.Required("openButton", _openButton);
    fields.Required("openWithAdsButton", _openWithAdsButton);
    fields.Required("takeRewardWithAdsText", _takeRewardWithAdsTextTrasnform);
    fields.Required("takeRewardWithoutAdsText", _takeRewardWithoutAdsTextTrasnform);
    fields.Required("startRewardsPoint", _startRewardsPoint);
    fields.Required("rewardsPanel", _rewardsPanel.group);
    fields.Required("chestEffectsPanel", _chestEffectsPanel.group);
    fields.Required("chestController", _chestController);
    fields.Optional("doubleButtonDelay", _doubleButtonDelay);
    fields.Records("Row", _rewardsItems);
    fields.Records("Points", _rewardPointsItems);
}

// Needs _current, which ShowNext sets before it shows the screen. The callbacks of this chest
// replace those of the last one, and the controls return to their hidden state, since the same
// popup serves every chest in the queue.
void UIChestOpenScreen::OnBeforeShow()
{
    IResourcesPopupScreen::OnBeforeShow();
    ClearEvents();
    onChestOpen.Add(nullptr, _current->onChestOpen);
    onOpenFinish.Add(nullptr, _current->onOpenFinish);
    IScreen::OnHide(_current->onHide);
    GameEventsManager::LogActionHandler(EGameAction::Popup_Enable);

    _chestController->Initialize(EChestState::CLOSE, _current->reward, true);
    _buttonsSequence.Kill();
    // Stays disabled until the claim label has grown at the end of ShowClaimFreeButton.
    _openButton->SetEnabled(false);
    _takeRewardWithAdsTextTrasnform->SetActive(false);
    _takeRewardWithoutAdsTextTrasnform->SetActive(false);
    _rewardsPanel.Hide(false);
    _chestEffectsPanel.Hide(false);
    _openWithAdsButton->Owner()->SetActive(true);
    _openWithAdsButton->Owner()->SetLocalScale(0);
}

void UIChestOpenScreen::OnAfterShow()
{
    IResourcesPopupScreen::OnAfterShow();
    if (_current && _current->reward)
        OpenChest();
}

void UIChestOpenScreen::OnBeforeHide()
{
    // This is reached after a claim and after an early close alike, so the flag lets onOpenFinish
    // run once. Marking the chest as claimed stops a late ShowClaimFreeButton from bringing the
    // buttons back.
    if (_current && !std::exchange(_current->isFinished, true))
    {
        _current->isClaimed = true;
        _buttonsSequence.Kill();
        onOpenFinish();
    }
    IResourcesPopupScreen::OnBeforeHide();
}

void UIChestOpenScreen::OnAfterHide()
{
    // Read before the base call, as the flag decides what is done on both sides of it. A hide
    // without a show neither logs nor moves the queue.
    const bool wasShown = _showEvent;
    if (wasShown)
    {
        GameEventsManager::LogActionHandler(EGameAction::Popup_Disable);
        ApplicationController::PlayerDataManager()->OnChangeCoins(true, false);
    }
    IResourcesPopupScreen::OnAfterHide();
    if (!wasShown)
        return;
    ClearEvents();
    // ShowNext returns while a chest is current, so this must be cleared first.
    _current = nullptr;
    ShowNext();
}

void UIChestOpenScreen::ShowNext()
{
    if (_current || _waiting.empty())
        return;
    _current = _waiting.front();
    _waiting.pop_front();
    IResourcesPopupScreen::Show(_current->animated, _current->force);
}

void UIChestOpenScreen::OpenChest()
{
    // An onChestOpen handler may close the popup or move it to another chest. The local copy keeps
    // this record alive and shows whether it is still current; if not, the rows are left alone.
    const auto showing = _current;
    SoundManager::PlaySound(ESound::chest_open);
    _chestController->Open(showing->reward, false, [this] { ShowClaimFreeButton(); });
    onChestOpen();
    if (_current != showing)
        return;

    _chestEffectsPanel.Show(true);
    // The bundle decides which rows are seen, while WriteRewards fills them with the counts that
    // were added.
    UpdateRewards(showing->reward->RewardItems, true);
    WriteRewards(1);
    _rewardsPanel.Show(true, RowsDelay);
}

// Returns null for a kind that has no row, which the callers skip.
UIBaseRewardItem* UIChestOpenScreen::RowOf(EInventoryItem kind) const
{
    const auto row = std::ranges::find(_rewardsItems, kind, &RewardRow::kind);
    return row != _rewardsItems.end() ? row->view.Get() : nullptr;
}

// Picks the set of points made for the number of rows, so two rewards use the one whose count is
// 2. Points are handed out in the order of the bound rows, not of the bundle. Without a matching
// set the rows stay visible where they are. The animated flights share one delay and so run
// together.
void UIChestOpenScreen::UpdateRewards(const std::vector<RewardItem>& items, bool animated)
{
    _flightSequence.Kill();
    if (animated)
        _flightSequence = Sequence(this);
    for (const RewardRow& row : _rewardsItems)
        row.view->SetState(false);

    int count = 0;
    for (const RewardItem& item : items)
        if (UIBaseRewardItem* row = RowOf(item.EntityType()); row && item.EntityCount() > 0)
        {
            row->SetState(true);
            ++count;
        }

    const auto points = std::ranges::find(_rewardPointsItems, count, &RewardPoints::count);
    if (points == _rewardPointsItems.end())
        return;
    auto point = points->Items.begin();
    for (const RewardRow& row : _rewardsItems)
    {
        if (!row.view->IsActive() || point == points->Items.end())
            continue;
        const Vec2 position = (*point++)->Position();
        if (animated)
            row.view->Show(_flightSequence, _startRewardsPoint->Position(), position, RowsDelay, FlightTime);
        else
            row.view->SetPosition(position);
    }
}

// Works from the added counts and not from the text on the row, so repeated calls do not build up:
// with 100 coins and one comics page, a multiplier of 2 writes 200 and 1.
void UIChestOpenScreen::WriteRewards(int multiplier)
{
    for (const auto& [kind, count] : _current->added)
        if (UIBaseRewardItem* row = RowOf(kind))
            row->SetReward(CanDouble(kind) ? count * multiplier : count, false);
}

void UIChestOpenScreen::ShowClaimFreeButton()
{
    if (!_current || _current->isClaimed)
        return;
    for (GameObject* label : {_takeRewardWithAdsTextTrasnform, _takeRewardWithoutAdsTextTrasnform})
    {
        label->SetActive(true);
        label->SetLocalScale(0);
    }
    const bool offer = Ads::AdsManager::IsReadyRewardedAd(EAdsPlacement::rewarded_chest_double);
    _openWithAdsButton->Owner()->SetActive(offer);

    _buttonsSequence.Kill();
    // With the default delay of 1 second and a video on offer, the double button is full size at
    // 1.5 seconds and the claim label at 4, when claiming is enabled. Without an offer this takes
    // 3.5 seconds. Only the label that fits the case grows; the other stays at scale 0.
    _buttonsSequence = Sequence(this).AppendInterval(_doubleButtonDelay);
    if (offer)
        _buttonsSequence.Append(Tweens::Scale(_openWithAdsButton->Owner(), 1, ScaleTime));
    _buttonsSequence.AppendInterval(ClaimDelay)
        .Append(
            Tweens::Scale(offer ? _takeRewardWithAdsTextTrasnform : _takeRewardWithoutAdsTextTrasnform, 1, ScaleTime))
        .AppendCallback([this] { _openButton->SetEnabled(true); });
}

void UIChestOpenScreen::OnClaimButtonClick()
{
    // The state is tested first, so a click while the popup is not open leaves the chest
    // unclaimed.
    if (ScreenState() != EScreenState::OPEN || std::exchange(_current->isClaimed, true))
        return;
    _openButton->SetEnabled(false);
    _openWithAdsButton->Owner()->SetActive(false);

    _buttonsSequence.Kill();
    _buttonsSequence = Sequence(this);
    for (GameObject* label : {_takeRewardWithAdsTextTrasnform, _takeRewardWithoutAdsTextTrasnform})
        _buttonsSequence.Insert(0, Tweens::Scale(label, 0, ScaleTime).OnComplete([label] { label->SetActive(false); }));

    // The effects may end after the popup was closed by other means, and the comparison keeps them
    // from hiding the next chest.
    _chestController->PlayRewardsChestEffects(nullptr,
                                              [this, showing = _current]
                                              {
                                                  if (_current == showing)
                                                      Hide();
                                              });
}

void UIChestOpenScreen::OnAdsButtonClick()
{
    if (ScreenState() != EScreenState::OPEN || _current->isClaimed)
        return;
    ButtonFeedback::Light();

    // A watched video pays even when the popup has moved on meanwhile.
    const auto onResult = [popup = Ref(this), showing = _current](EAdsShownResult result)
    {
        // Only a video that was shown sets the flag, so after a failed one the player can try
        // again, while a repeated result pays nothing more.
        if (result != EAdsShownResult::Shown || std::exchange(showing->isDoubled, true))
            return;
        // Adds the same counts once more: 100 coins granted earlier become 200 in total, and
        // comics pages are passed over.
        for (auto [kind, count] : showing->added)
            if (CanDouble(kind))
                RewardsController::AddReward(kind, count, true, ERewardsReason::CHEST_DOUBLE);
        if (popup && popup->_current == showing)
        {
            // The doubled counts are written before the claim starts, and the claim then closes
            // the popup without another click.
            popup->WriteRewards(2);
            popup->OnClaimButtonClick();
        }
    };
    Ads::AdsManager::ShowRewardedVideo(EAdsPlacement::rewarded_chest_double, onResult, false);
}
} // namespace VELKO::Rewards
