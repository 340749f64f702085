/*
 * Plays the celebration of a wheel prize and reports its progress through three callbacks: hand
 * over the prize, let the wheel go on, finished. The plain and the coin item are driven by their
 * clip, whose events reach AnimationHandle through a DailyRewardAnimationHandler on the animator's
 * object. The chest item takes no cues from a clip and chains the same callbacks through
 * ChestController instead.
 */
#include "rewards/lucky_wheel/DailyRewardAnimationItem.h"

#include "app/sound/SoundManager.h"
#include "rewards/balance/BalanceConfigs.h"
#include "rewards/chests/ChestController.h"
#include "rewards/lucky_wheel/LuckyWheelItemsModel.h"

namespace VELKO::Rewards
{
REGISTER_COMPONENT(DailyRewardAnimationItem);
REGISTER_COMPONENT(DailyRewardCoinsAnimationItem);
REGISTER_COMPONENT(DailyRewardChestAnimationItem);
REGISTER_COMPONENT(DailyRewardAnimationHandler);

void DailyRewardAnimationItem::Play(const LuckyWheelItemModel&, Action invokeCallback, Action nextCallback,
                                    Action finishCallback)
{
    // Stored before the animator is switched on, so the first event of the clip already finds
    // them.
    _invokeCallback = std::move(invokeCallback);
    _nextCallback = std::move(nextCallback);
    _finishCallback = std::move(finishCallback);
    SetShown(true);
    _animator->SetEnabled(true);
}

void DailyRewardAnimationItem::AnimationHandle(const std::string& param)
{
    if (param == _invokeKey)
        Invoke(_invokeCallback);
    else if (param == _nextKey)
        Invoke(_nextCallback);
    else if (param == _endKey)
    {
        // Hidden while it still runs, the animator goes back to its start.
        SetShown(false);
        _animator->SetEnabled(false);
        // Comes last, so that a Play started from the callback is not hidden again by the lines
        // above.
        Invoke(_finishCallback);
    }
}

void DailyRewardAnimationItem::Bind(Fields& fields)
{
    fields.Optional("object", _gameObject);
    fields.Optional("animator", _animator);
    fields.Optional("invokeKey", _invokeKey);
    fields.Optional("nextKey", _nextKey);
    fields.Optional("endKey", _endKey);
}

void DailyRewardAnimationItem::SetShown(bool shown)
{
    if (_gameObject)
        _gameObject->SetActive(shown);
}

void DailyRewardCoinsAnimationItem::Play(const LuckyWheelItemModel& item, Action invokeCallback, Action nextCallback,
                                         Action finishCallback)
{
    // The base call turns the object and the animator on before any parameter is set. The count
    // goes in ahead of the trigger, so the state it starts can read the value.
    DailyRewardAnimationItem::Play(item, std::move(invokeCallback), std::move(nextCallback), std::move(finishCallback));
    _animator->SetInteger(_valueKey, item.Count());
    _animator->SetTrigger(_playKey);
}

void DailyRewardCoinsAnimationItem::Bind(Fields& fields)
{
    DailyRewardAnimationItem::Bind(fields);
    fields.Optional("playKey", _playKey);
    fields.Optional("valueKey", _valueKey);
}

// The steps are built from last to first but run as Show, Open, `nextCallback`, Hide,
// `finishCallback`. The lambdas copy what they use, since they run after Play has returned and its
// parameters are gone.
void DailyRewardChestAnimationItem::Play(const LuckyWheelItemModel& item, Action invokeCallback, Action nextCallback,
                                         Action finishCallback)
{
    // Looked up now, so that the later steps need `row` and no longer `item`.
    const auto row = BalanceConfigs::Instance()->GetReward(item.Reward(), false, true);
    const Action onHidden = [=, this]
    {
        SetShown(false);
        Invoke(finishCallback);
    };
    const Action onOpened = [=, this]
    {
        Invoke(nextCallback);
        _chestController->Hide(onHidden);
    };
    SetShown(true);
    _chestController->Initialize(EChestState::HIDE, row, false);
    App::SoundManager::PlaySound(App::ESound::wheel_chest_coins);
    _chestController->Show(false, nullptr, [=, this] { _chestController->Open(row, true, invokeCallback, onOpened); });
}

void DailyRewardChestAnimationItem::Bind(Fields& fields)
{
    DailyRewardAnimationItem::Bind(fields);
    fields.Required("chest", _chestController);
}

void DailyRewardChestAnimationItem::OnEnable()
{
    DailyRewardAnimationItem::OnEnable();
    // Without an object SetShown does nothing, so the chest itself has to be put into its hidden
    // state.
    if (!_gameObject)
        _chestController->Initialize(EChestState::HIDE, nullptr, true);
}

void DailyRewardAnimationHandler::AnimationHandle(const std::string& param)
{
    if (auto* item = Owner()->GetComponentInParent<DailyRewardAnimationItem>())
        item->AnimationHandle(param);
}

void DailyRewardAnimationHandler::OnCreate()
{
    // An object without an Animator simply passes nothing on.
    if (auto* animator = GetComponent<Animator>())
        animator->onEvent.Add(this, &DailyRewardAnimationHandler::AnimationHandle);
}
} // namespace VELKO::Rewards
