/*
 * Drives a sliding panel with a chest, a progress bar and an open button from the list that
 * GetTasks supplies. UpdateVisible takes the first uncollected task for the bar and the chest and
 * slides the panel in, or hides it once all are collected. A tap grants a completed task, gathers
 * what was paid in `_rewardItem` and shows that in a popup, whose finish leads to OnOpenChest.
 * `_opening` spans that time and holds off further taps and refreshes.
 */
#include "rewards/keys/BaseKeysAndChestsPanelUI.h"

#include "foundation/effects/FinishingAnimator.h"
#include "foundation/tasks/CoroutineExecutor.h"
#include "foundation/ui/ButtonFeedback.h"
#include "levels/screen/CurrentPlay.h"
#include "rewards/balance/BalanceConfigs.h"
#include "rewards/chests/ChestController.h"
#include "rewards/chests/UIChestOpenScreen.h"
#include "rewards/granting/RewardsController.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO::Rewards
{
namespace
{
constexpr float HiddenY = -400;
constexpr float SlideTime = 0.5f;
constexpr float ButtonTime = 0.25f;
constexpr float ProgressTime = 0.25f;
constexpr float BlinkDelay = 1;
constexpr std::string_view CanOpenParameter = "can_open";
} // namespace

void BaseKeysAndChestsPanelUI::Initialize(Levels::LocationItem* location)
{
    if (CanInitialize(location))
        return SubscribeEvents();
    // Once disabled, the panel is passed over by OnEnableScreen and OnDisableScreen, so it stays
    // hidden for a location that does not qualify.
    SetEnabled(false);
    HidePanel(false);
}

void BaseKeysAndChestsPanelUI::OnEnableScreen()
{
    if (IsEnabled())
        UpdateVisible(false);
}

void BaseKeysAndChestsPanelUI::OnDisableScreen()
{
    if (IsEnabled())
        HidePanel(false);
}

// Both ways end in the same step. The canvas goes off only after the slide, which would otherwise
// not be seen, and the callback runs last.
void BaseKeysAndChestsPanelUI::HidePanel(bool animated, Action callback)
{
    const auto switchOff = [this, callback]
    {
        _canvas->SetEnabled(false);
        _rectTransform->SetAnchoredPosition({0, HiddenY});
        Invoke(callback);
    };
    _panelSequence.Kill();
    if (animated)
        _panelSequence =
            Sequence(this).Append(Tweens::AnchorPosY(_rectTransform, HiddenY, SlideTime)).AppendCallback(switchOff);
    else
        switchOff();
}

void BaseKeysAndChestsPanelUI::ShowPanel(bool animated, Action callback)
{
    const Levels::LocationItem* location = Levels::CurrentPlay::Location();
    // With the location complete and the button not interactable there is nothing left to open.
    // Callers must therefore set the button before they call this. The callback does not run on
    // this early return.
    if (IsPanelShown() || (location && location->IsFullComplete() && !_openButton->Interactable()))
        return;

    _panelSequence.Kill();
    _canvas->SetEnabled(true);
    if (!animated)
    {
        _rectTransform->SetAnchoredPosition(Vec2(0));
        return Invoke(std::move(callback));
    }
    // UpdateVisible does nothing while this flag is set, so it is cleared for the refresh that
    // follows the slide.
    _opening = false;
    _panelSequence = Sequence(this)
                         .Append(Tweens::AnchorPosY(_rectTransform, 0, SlideTime))
                         .AppendCallback([this] { UpdateVisible(true); })
                         .AppendCallback(std::move(callback));
}

bool BaseKeysAndChestsPanelUI::CanOpenChest() const
{
    return _openButtonRectTransform->ActiveSelf() && _openButton->IsEnabled();
}

void BaseKeysAndChestsPanelUI::OnCreate()
{
    IResourcesScreen::OnCreate();
    if (IsResourcesWrapper())
        return;
    // Not left to the first frame, since the location screen may refresh the panel before that.
    HidePanel(false);
    _openButton->onClick.Add(this, &BaseKeysAndChestsPanelUI::OnOpenButtonClick);
    // The button starts out closed and locked until SetChestsProgress finds a completed task.
    _openButton->SetInteractable(false);
    _closedButtonRectTransform->SetActive(true);
    _openButtonRectTransform->SetActive(false);
    DisableOnFinish(_openAnimator);
    DisableOnFinish(_keyAnimator);
}

void BaseKeysAndChestsPanelUI::OnDisable()
{
    // An opening cut short by disabling must not leave the flag set, or later taps and refreshes
    // would stay blocked.
    _opening = false;
    IResourcesScreen::OnDisable();
}

void BaseKeysAndChestsPanelUI::BindScreen(Fields& fields)
{
    fields.Required("canvas", _canvas);
    fields.Required("panel", _rectTransform);
    fields.Required("chestController", _chestController);
    fields.Required("openButton", _openButton);
    fields.Required("closedLook", _closedButtonRectTransform);
    fields.Required("openLook", _openButtonRectTransform);
    fields.Required("openAnimator", _openAnimator);
    fields.Required("keyAnimator", _keyAnimator);
    fields.Required("progressText", _lastProgressTexts);
    fields.Required("progressSlider", _lastProgressSlider);
}

bool BaseKeysAndChestsPanelUI::CanInitialize(const Levels::LocationItem* location) const
{
    return location && location->WithUpgrades();
}

void BaseKeysAndChestsPanelUI::OnOpenButtonClick()
{
    const TaskPtr task = GetCurrentTaskItem(true, false, true);
    if (_opening || !task)
        return;
    // A fresh model for each opening: AddReward merges the payment into it, and leftovers from the
    // previous chest would be shown again.
    _rewardItem = std::make_shared<RewardModel>("", "", EChestStyle::BLUE);
    _opening = true;
    OpenChest(task);
}

void BaseKeysAndChestsPanelUI::OpenChest(const TaskPtr& task)
{
    ButtonFeedback::Light();
    // The task counts as collected only after a successful grant; one whose grant failed stays
    // open for another tap.
    if (!task->IsCollect() && AddReward(*task))
        task->SetCollect(true, false);
    // Nothing was paid, so there is no popup whose finish could clear the flag; it is cleared
    // here.
    if (_rewardItem->RewardItems.empty())
    {
        _opening = false;
        return;
    }

    // CanOpenChest is false from here on until SetChestsProgress enables the button again.
    _openButton->SetEnabled(false);
    _openAnimator->SetBool(CanOpenParameter, false);
    if (const RewardPtr reward = GetReward(*task))
        _rewardItem->SetStyle(reward->Style());

    const auto popup = UIChestOpenScreen::Instance()->Load();
    popup->Show(_rewardItem, ERewardsReason::NONE);
    popup->OnChestOpen([] { Log::Info("BaseKeysAndChestsPanelUI -> OnOpenButtonClick -> OnOpen"); });
    popup->OnOpenFinish(Guarded(this,
                                [this]
                                {
                                    Log::Info("BaseKeysAndChestsPanelUI -> OnOpenButtonClick -> OnFinish");
                                    // Cleared before OnOpenChest, so that a refresh made from
                                    // there is not refused by UpdateVisible.
                                    _opening = false;
                                    OnOpenChest();
                                }));
}

void BaseKeysAndChestsPanelUI::SetLastProgress(const ITaskItem& task, bool animated)
{
    const std::string text = fmt::format("{0}/{1}", task.CurrentCount(), task.TargetCount());
    _progressSequence.Kill(true);
    // Only a changed text is animated. Going from "2/5" to "3/5" types the text and moves the
    // slider together; a repeated "3/5" is set directly.
    if (animated && text != _lastProgressTexts->GetText())
    {
        _progressSequence = Sequence(this)
                                .Append(Tweens::Type(_lastProgressTexts, text, ProgressTime))
                                .Join(Tweens::Value(_lastProgressSlider, task.CurrentProgress(), ProgressTime));
        return;
    }
    _lastProgressTexts->SetText(text);
    _lastProgressSlider->SetValue(task.CurrentProgress());
}

// With `first` the earliest match wins, otherwise the last one: if tasks 1 and 3 match, the result
// is task 1 or task 3. Without a list or a match it is null.
TaskPtr BaseKeysAndChestsPanelUI::GetCurrentTaskItem(bool isCompleted, bool isCollected, bool first) const
{
    TaskPtr found;
    if (const TaskList* tasks = GetTasks())
        for (const TaskPtr& task : *tasks)
            if (task->IsComplete() == isCompleted && task->IsCollect() == isCollected && !(first && found))
                found = task;
    return found;
}

bool BaseKeysAndChestsPanelUI::AddReward(const ITaskItem& task)
{
    const RewardPtr reward = GetReward(task);
    if (!RewardsController::AddReward(reward, ERewardsReason::GAME_KEYS_AND_CHESTS, true, true))
        return false;
    // Has to follow the grant, which sets the reduced coins that this merge reads. If 100 coins
    // were cut to 50, the popup's model gets 50.
    _rewardItem->AddRewardItems(*reward);
    Services::AnalyticsController::TrackChestOpening(EScreenId::KeysAndChests, reward->UID());
    return true;
}

void BaseKeysAndChestsPanelUI::UpdateVisible(bool animated)
{
    const TaskList* tasks = GetTasks();
    // A refresh that arrives during an opening is dropped, not kept for later.
    if (!tasks || _opening)
        return;
    // The bar follows the first uncollected task, while the button asks for any completed one. If
    // the first stands at 2/5 and the second is complete, the bar shows 2/5 and the button still
    // opens.
    if (const auto next = std::ranges::find_if_not(*tasks, &ITaskItem::IsCollect); next != tasks->end())
    {
        SetLastProgress(**next, animated);
        SetChestsProgress(**next, false);
        return;
    }
    HidePanel(false);
    _openButton->SetInteractable(false);
    SetButtonState(false, animated);
}

void BaseKeysAndChestsPanelUI::OnChangeKeysCount()
{
    // An interactable button already shows that a chest can be opened, so the key does not blink.
    // This is checked when the keys change, not after the delay.
    if (_openButton->Interactable())
        return;
    const auto blink = [this]
    {
        _keyAnimator->SetEnabled(true);
        _keyAnimator->Play("Blink", 0);
    };
    CoroutineExecutor::Perform(blink, BlinkDelay, this);
}

RewardPtr BaseKeysAndChestsPanelUI::GetReward(const ITaskItem& task)
{
    return BalanceConfigs::Instance()->GetReward(task.RewardUID(), true, true);
}

void BaseKeysAndChestsPanelUI::SetChestsProgress(const ITaskItem& next, bool withChangeChest)
{
    const bool canOpen = GetCurrentTaskItem(true, false, true) != nullptr;
    _openButton->SetEnabled(true);
    SetButtonState(canOpen, true);
    // Set before ShowPanel below, which reads it to decide whether a completed location still
    // needs the panel.
    _openButton->SetInteractable(canOpen);
    _openAnimator->SetEnabled(true);
    _openAnimator->SetBool(CanOpenParameter, canOpen);

    if (withChangeChest)
        _chestController->ChangeChest(GetReward(next), false);
    else
        _chestController->Initialize(EChestState::CLOSE, GetReward(next), !canOpen);
    ShowPanel(true);
}

void BaseKeysAndChestsPanelUI::SetButtonState(bool state, bool animated)
{
    GameObject* oldLook = state ? _closedButtonRectTransform : _openButtonRectTransform;
    GameObject* newLook = state ? _openButtonRectTransform : _closedButtonRectTransform;
    const auto swap = [this, state, oldLook, newLook](float newScale)
    {
        // The outgoing look gets its full scale back while it is hidden, so that it does not
        // reappear shrunk.
        oldLook->SetLocalScale(1);
        oldLook->SetActive(false);
        newLook->SetLocalScale(newScale);
        newLook->SetActive(true);
        if (state)
            return _openAnimator->SetBool(CanOpenParameter, true);
        _keyAnimator->SetEnabled(true);
        _keyAnimator->Play("Empty", 0);
    };

    _buttonSequence.Kill();
    // If the old look is already hidden, there is nothing to shrink. A second call with the same
    // state thus lands here and sets the new look to full size at once, even when its growth had
    // just been interrupted.
    if (!animated || !oldLook->ActiveSelf())
        return swap(1);
    // The old look shrinks for 0.25 s, the two are exchanged at scale 0, and the new one grows for
    // another 0.25 s.
    _buttonSequence = Sequence(this)
                          .Append(Tweens::Scale(oldLook, 0, ButtonTime))
                          .AppendCallback([swap] { swap(0); })
                          .Append(Tweens::Scale(newLook, 1, ButtonTime));
}
} // namespace VELKO::Rewards
