/*
 * Drives a chest's animator and the reward effects that play over it. An animation stores its two
 * callbacks, wakes the animator and sets its parameters; the animator's own "invoke" and "finish"
 * events then run the callbacks through OnChestAnimatorEventHandler. Opening with effects makes
 * PlayRewardsChestEffects the "invoke" callback, which chains the burst, the helper and the comics
 * page. _rewardItem decides how the chest looks and _rewards which effects play. The animator is
 * switched off at "finish" or by StartAnimatorDisable, so code that starts an animation gets it
 * through WakeAnimator.
 */
#include "rewards/chests/ChestController.h"

#include "foundation/effects/AnimatorEventReceiver.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/state/GameStateController.h"
#include "foundation/tasks/CoroutineExecutor.h"
#include "levels/screen/LocationUIManager.h"
#include "levels/screen/UILocationTopBar.h"
#include "rewards/chests/ChestRewardsItem.h"
#include "screens/top_bar/TopBarUIManager.h"

namespace VELKO::Rewards
{
REGISTER_COMPONENT(ChestController);
REGISTER_COMPONENT(LightChestController);

namespace
{
constexpr float AnimatorDisableDelay = 0.1f;

constexpr std::string_view OpenParameter = "open";
constexpr std::string_view IdleParameter = "idle";
constexpr std::string_view ShowTrigger = "show";
constexpr std::string_view HideTrigger = "hide";
constexpr std::string_view ChangeTrigger = "change";
constexpr std::string_view HiddenState = "Hide_State";
constexpr std::string_view ClosedState = "Closed_State";
constexpr std::string_view OpenState = "Open_State";
constexpr std::string_view HidingState = "Hide";

/// Shows the variant that suits the bundle best, the later of equals.
template <class Variant>
void ChooseVariant(std::vector<Variant>& variants, const RewardModel& bundle)
{
    // A lower score is better, and one above NoMatch is passed over. Scores of 3, 1 and 1 within
    // that limit choose the third variant, because an equal score replaces the earlier one.
    int best = IChestStyleItem::NoMatch;
    const Variant* chosen = nullptr;
    for (const Variant& variant : variants)
        if (const int score = variant.CheckState(bundle); score <= best)
        {
            best = score;
            chosen = &variant;
        }
    // Goes over all variants, so the one shown before is switched off; when none was chosen, all
    // of them are.
    for (Variant& variant : variants)
        variant.SetState(&variant == chosen);
}

// Inside a location the page flies to that screen's own bar, elsewhere to the general one. Null
// when there is no top bar, which ChestComicsRewardItem::Play answers by leaving out the page.
GameObject* DiaryTarget()
{
    if (GameStateController::Instance()->InLocation.Value() && Levels::LocationUIManager::HasInstance())
        return Levels::LocationUIManager::Instance()->LocationTopBarUI()->DiaryTargetTransform();
    const auto topBar = Screens::TopBarUIManager::Instance();
    return topBar ? topBar->DiaryTargetTransform() : nullptr;
}
} // namespace

void ChestController::Initialize(EChestState state, const RewardPtr& rewards, bool disableAnimator)
{
    SetRewards(rewards);
    SetCallbacks(nullptr, nullptr);
    SetChestState(state);
    // Has to come last: SetChestState wakes the animator, and that would cancel a disable already
    // pending.
    if (disableAnimator && _chestAnimator)
        StartAnimatorDisable();
}

void ChestController::Show(bool idleAnim, Action invoke, Action finish)
{
    ResetChestAnimator();
    SetCallbacks(std::move(invoke), std::move(finish));
    if (Animator* animator = WakeAnimator())
    {
        animator->SetBool(IdleParameter, idleAnim);
        // Jumping to the hidden state first lets the show animation start from the same place,
        // whatever the chest was doing.
        animator->Play(HiddenState, 0);
        animator->SetTrigger(ShowTrigger);
    }
}

void ChestController::Open(const RewardPtr& bundle, bool withEffects, Action invoke, Action finish)
{
    // Kept for the look, while the counts go on for the effects. A null bundle gives an empty map
    // and leaves the chest dressed as it was.
    _rewardItem = bundle;
    Open(bundle ? bundle->Counts() : RewardMap(), withEffects, std::move(invoke), std::move(finish));
}

void ChestController::Open(const RewardMap& rewards, bool withEffects, Action invoke, Action finish)
{
    // Stored because the effects read it only when the "invoke" event comes. This overload does
    // not touch _rewardItem, so the chest keeps its look.
    _rewards = rewards;
    if (withEffects)
        Open([this, invoke, finish] { PlayRewardsChestEffects(invoke, finish); }, nullptr);
    else
        Open(std::move(invoke), std::move(finish));
}

void ChestController::Open(Action invoke, Action finish)
{
    SetCallbacks(std::move(invoke), std::move(finish));
    SetRewards(_rewardItem);
    if (Animator* animator = WakeAnimator())
    {
        animator->SetBool(IdleParameter, false);
        animator->Play(ClosedState, 1);
        animator->SetBool(OpenParameter, true);
    }
}

void ChestController::Hide(Action callback)
{
    SetCallbacks(nullptr, std::move(callback));
    if (Animator* animator = WakeAnimator())
        animator->Play(HidingState, 0);
}

void ChestController::ChangeChest(const RewardPtr& rewards, bool idleAnim, Action change, Action finish)
{
    // Dressing waits for the key moment, so the old chest stays in view until then. Clearing the
    // open flag lets the new one appear closed.
    const auto swap = [this, rewards, change]
    {
        SetRewards(rewards);
        Invoke(change);
        if (_chestAnimator)
            _chestAnimator->SetBool(OpenParameter, false);
    };
    const auto settle = [this, idleAnim, finish]
    {
        // The "finish" event has switched the animator off by now, so it has to be woken before it
        // can idle.
        if (idleAnim)
            WakeAnimator()->SetBool(IdleParameter, true);
        Invoke(finish);
    };
    SetCallbacks(swap, settle);

    Animator* animator = WakeAnimator();
    // Without an animator no event would come, so the new look is put on at once.
    if (!animator)
        return InvokeAction(_invokeChestCallback);
    animator->SetBool(IdleParameter, false);
    animator->SetTrigger(ChangeTrigger);
}

void ChestController::SetRewards(const RewardPtr& bundle)
{
    _rewardItem = bundle;
    // Null is remembered but leaves the last look in place.
    if (!bundle)
        return;
    ChooseVariant(_chests, *bundle);
    ChooseVariant(_fillings, *bundle);
}

void ChestController::SetChestState(EChestState state)
{
    if (!_chestAnimator)
        return;
    // Clears what earlier animations left behind, or an old trigger or flag could pull the
    // animator out of the state chosen below.
    ResetChestAnimator();
    Animator* animator = WakeAnimator();
    // CLOSE and IDLE both start in the closed state; IDLE then adds its parameter.
    animator->Play(state == EChestState::HIDE ? HiddenState : state == EChestState::OPEN ? OpenState : ClosedState, 0);
    if (state == EChestState::IDLE)
        animator->SetBool(IdleParameter, true);
    else if (state == EChestState::OPEN)
        animator->SetBool(OpenParameter, true);
}

void ChestController::ResetChestAnimator()
{
    if (Animator* animator = WakeAnimator())
    {
        animator->ResetTrigger(HideTrigger);
        animator->ResetTrigger(ShowTrigger);
        animator->SetBool(OpenParameter, false);
        animator->SetBool(IdleParameter, false);
    }
}

void ChestController::StartAnimatorDisable()
{
    // Keeps at most one disable pending, so an older one cannot cut the new delay short.
    StopAnimatorDisable();
    _animatorDisable = CoroutineExecutor::LocalExecute(DisableAnimator(), this);
}

Task ChestController::DisableAnimator()
{
    // A chest that is dressed out of sight takes its pose only when it is switched on.
    co_await WaitUntil([this] { return Owner()->ActiveInHierarchy(); });
    // Leaves the animator time to apply its pose; switched off at once, it would freeze the chest
    // in the previous one.
    co_await WaitForSeconds(AnimatorDisableDelay);
    _chestAnimator->SetEnabled(false);
}

void ChestController::PlayRewardsChestEffects(Action invoke, Action finish)
{
    const bool hasCasper = _rewards.contains(EInventoryItem::CASPER_HINT);
    const bool hasComics = _rewards.contains(EInventoryItem::COMICS_ITEM);
    const std::size_t figures = hasCasper + hasComics;

    // Built from the last effect backwards. Each hands over to the next, and the first to do so runs `invoke`.
    const auto handOver = [pending = std::make_shared<Action>(std::move(invoke))](Action next) -> Action
    {
        return [pending, next]
        {
            InvokeAction(*pending);
            Invoke(next);
        };
    };
    Action rest = std::move(finish);
    if (hasComics)
        rest = [this, next = handOver(rest)] { PlayRewardComicsEffect(nullptr, next); };
    // The capture wraps the chain as built so far, before `rest` is overwritten. As the helper is
    // added last, it plays before the comics page.
    if (hasCasper)
        rest = [this, next = handOver(rest)] { PlayRewardCasperEffect(next); };

    // Compares kinds of item, not amounts, to see whether the burst has anything to show. Coins
    // and the helper give 1 against 2: the burst plays and the helper starts at its key moment.
    // The helper and comics alone give 2 against 2, so the burst is skipped. An empty map has no
    // figures and still plays the burst. With coins alone, `finish` runs at the burst's key
    // moment.
    if (figures > 0 && figures == _rewards.size())
        rest();
    else
        PlyRewardEffect(handOver(rest), nullptr);
}

void ChestController::PlyRewardEffect(Action invoke, Action finish)
{
    RewardsItem().SetRewards(_rewards);
    RewardsItem().Play(std::move(invoke), std::move(finish));
}

void ChestController::PlayRewardComicsEffect(Action invoke, Action finish)
{
    // The game event goes out when the page opens the diary, even if the caller passes no
    // callback, as the effect chain does.
    const auto onOpen = [invoke]
    {
        GameEventsManager::LogActionHandler(EGameAction::Diary_GetItem);
        Invoke(invoke);
    };
    RewardsItem().PlayComicsEffect(DiaryTarget(), onOpen, std::move(finish));
}

void ChestController::PlayRewardCasperEffect(Action finish)
{
    RewardsItem().PlayCasperEffect(std::move(finish));
}

void ChestController::SetTestChestStyle(EChestStyle style)
{
    // A throwaway bundle carries the style, so the usual choice of variants is what gets tested.
    // It stays behind as _rewardItem.
    SetRewards(std::make_shared<RewardModel>("test", "test", style));
}

void ChestController::TestOpenCoins(const std::vector<EInventoryItem>& items)
{
    RewardMap rewards;
    // Repeats add up: a list naming coins twice opens a chest with 2 coins.
    for (const EInventoryItem kind : items)
        ++rewards[kind];
    Open(rewards, true);
}

void ChestController::Bind(Fields& fields)
{
    // Every field is optional, so a chest may come without an animator, and methods have to allow
    // for null.
    fields.Optional("chestAnimator", _chestAnimator);
    fields.Optional("chestAnimatorEventReceiver", _chestAnimatorEventReceiver);
    fields.Optional("rewardsItemRoot", _rewardsItemRoot);
    fields.Optional("rewardsItem", _rewardsItem);
    fields.Optional("rewardsItemPath", _rewardsItemPath);
    fields.Records("Look", _chests);
    fields.Records("Filling", _fillings);
}

void ChestController::OnCreate()
{
    if (_chestAnimatorEventReceiver)
        _chestAnimatorEventReceiver->onEvent.Add(this, &ChestController::OnChestAnimatorEventHandler);
}

void ChestController::OnDisable()
{
    // The effects are built on demand, so they go with the chest's disabling and RewardsItem makes
    // new ones when next needed. The reference is emptied first so that it cannot lead to the
    // destroyed object.
    if (const auto effects = std::exchange(_rewardsItem, nullptr))
        Destroy(effects->Owner());
}

void ChestController::SetCallbacks(Action invoke, Action finish)
{
    _invokeChestCallback = std::move(invoke);
    _finishChestCallback = std::move(finish);
}

Animator* ChestController::WakeAnimator()
{
    // A disable still pending would freeze the animation that the caller is about to start.
    StopAnimatorDisable();
    if (_chestAnimator)
        _chestAnimator->SetEnabled(true);
    return _chestAnimator;
}

void ChestController::OnChestAnimatorEventHandler(const std::string& text)
{
    if (text == "invoke")
        InvokeAction(_invokeChestCallback);
    else if (text == "finish")
    {
        // Switched off before the callback runs, because the callback may start another animation;
        // the other way round, that one would be stopped at once.
        _chestAnimator->SetEnabled(false);
        InvokeAction(_finishChestCallback);
    }
}

ChestRewardsItem& ChestController::RewardsItem()
{
    if (!_rewardsItem)
        _rewardsItem = Instantiate<ChestRewardsItem>(_rewardsItemPath, _rewardsItemRoot);
    return *_rewardsItem;
}
} // namespace VELKO::Rewards
