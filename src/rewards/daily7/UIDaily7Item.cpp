/*
 * Shows one day of the daily rewards as a card with a chest, a caption and a closed or opened
 * look. Opening goes through the shared chest popup, which grants the reward, and the card follows
 * it by callbacks. The card for the last day reuses this with captions of its own and without the
 * flip.
 */
#include "rewards/daily7/UIDaily7Item.h"

#include "app/localization/LocalizationManager.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "rewards/chests/ChestController.h"
#include "rewards/chests/UIChestOpenScreen.h"
#include "rewards/granting/RewardModel.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO::Rewards
{
using App::LocalizationManager;
using enum App::ELocalizationItem;

REGISTER_COMPONENT(UIDaily7Item);
REGISTER_COMPONENT(Daily7LastItemUI);

void UIDaily7Item::SetReward(const std::shared_ptr<RewardModel>& row)
{
    _chestController->Initialize(EChestState::CLOSE, row, true);
}

// The id counts from zero, so id 0 is written as day 1. For a card that is not active, canOpen has
// no effect.
void UIDaily7Item::SetDayText(int id, bool active, bool canOpen)
{
    const auto current = canOpen ? Daily7_DayToday : Daily7_DayTomorrow;
    SetCaption(Format(LocalizationManager::GetLocalization(active ? current : Daily7_DayN), id + 1), active);
}

void UIDaily7Item::OpenChest(const std::shared_ptr<RewardModel>& row, Action callback)
{
    const auto popup = UIChestOpenScreen::Instance()->Load();
    // Show must come first, because the two callbacks below attach to the latest chest asked for.
    // It also grants the reward at once, whereas the chest on the card turns to its open state
    // only when the popup's lid opens.
    popup->Show(row, ERewardsReason::APP_DAILY7_CHEST, true, false);
    popup->OnChestOpen(Guarded(this,
                               [this, row]
                               {
                                   _chestController->Initialize(EChestState::OPEN, row, true);
                                   Services::AnalyticsController::TrackChestOpening(EScreenId::Daily7, row->UID(),
                                                                                    EAnalyticsFlags::AppMetrica);
                               }));
    popup->OnOpenFinish(Guarded(this, std::move(callback)));
}

// The card narrows to zero width, changes its look while it cannot be seen and widens again, half
// a second in all. The callback runs after the flip, or before this method returns when there is
// no animation.
void UIDaily7Item::SetState(bool open, bool animated, Action callback)
{
    constexpr float HalfFlipTime = 0.25f;
    _sequence.Kill();
    if (animated)
    {
        _sequence = Sequence(this)
                        .Append(Tweens::Scale(_mainRectTransform, {0, 1}, HalfFlipTime))
                        .AppendCallback([this, open] { ApplyState(open); })
                        .Append(Tweens::Scale(_mainRectTransform, 1, HalfFlipTime))
                        .AppendCallback(std::move(callback));
        return;
    }
    ApplyState(open);
    // A flip that was killed midway may have left the card narrowed.
    _mainRectTransform->SetLocalScale(1);
    Invoke(std::move(callback));
}

void UIDaily7Item::Bind(Fields& fields)
{
    fields.Required("chest", _chestController);
    fields.Optional("dayText", _whiteText);
    fields.Required("currentText", _browText);
    fields.Required("card", _mainRectTransform);
    fields.Required("closedLook", _rewardedCanvasGroup);
    fields.Required("openedMark", _completedRectTransform);
}

void UIDaily7Item::SetCaption(const std::string& text, bool highlighted)
{
    // Each caption lies on a ground of its own, which shows with it.
    for (Text* caption : {_whiteText.Get(), _browText.Get()})
        if (caption)
        {
            // Both captions get the text, but only one ground is shown: that of currentText when
            // highlighted, otherwise that of dayText. The latter is an optional field, hence the
            // null test above.
            caption->SetText(text);
            caption->Owner()->Parent()->SetActive((caption == _browText) == highlighted);
        }
}

// The closed look and the opened mark are opposites, so exactly one of them is switched on.
void UIDaily7Item::ApplyState(bool open)
{
    CanvasGroupAdvancedMethods::SetState(_rewardedCanvasGroup, !open, false);
    _completedRectTransform->SetActive(open);
}

void Daily7LastItemUI::SetDayText(int id, bool active, bool canOpen)
{
    const auto current = canOpen ? Daily7_LastDayToday : Daily7_LastDayTomorrow;
    // Highlighted whether or not the day is active, so the caption in currentText is the one seen
    // and a missing dayText does no harm.
    SetCaption(Format(LocalizationManager::GetLocalization(active ? current : Daily7_LastDayDescription), id + 1),
               true);
}

void Daily7LastItemUI::SetState(bool open, bool animated, Action callback)
{
    // An animated change leaves the look as it is and only runs the callback, so a caller waiting
    // for it still goes on. The look changes through a call without animation.
    if (animated)
        Invoke(std::move(callback));
    else
        UIDaily7Item::SetState(open, false, std::move(callback));
}
} // namespace VELKO::Rewards
