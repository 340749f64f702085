#pragma once

#include "rewards/chests/ChestVariants.h"

namespace VELKO
{
class AnimatorEventReceiver;
}

namespace VELKO::Rewards
{
class ChestRewardsItem;

VELKO_ENUM(EChestState, std::uint8_t, CLOSE, IDLE, HIDE, OPEN);

/// A chest on screen, dressed for a bundle. Of an animation's callbacks, `invoke` runs at its key moment and `finish`
/// at its end; starting another animation cancels both.
class ChestController : public Component
{
public:
    /// `disableAnimator` makes it a still picture, which costs nothing.
    void Initialize(EChestState state, const RewardPtr& rewards, bool disableAnimator);
    void Show(bool idleAnim, Action invoke = {}, Action finish = {});
    /// With effects the callbacks are those of PlayRewardsChestEffects.
    void Open(const RewardPtr& bundle, bool withEffects, Action invoke = {}, Action finish = {});
    void Open(const RewardMap& rewards, bool withEffects, Action invoke = {}, Action finish = {});
    void Open(Action invoke, Action finish);
    void Hide(Action callback = {});
    void ChangeChest(const RewardPtr& rewards, bool idleAnim, Action change = {}, Action finish = {});
    void SetRewards(const RewardPtr& bundle);
    void SetChestState(EChestState state);
    virtual void ResetChestAnimator();
    void StartAnimatorDisable();
    void StopAnimatorDisable() { _animatorDisable.Stop(); }

    /// The burst, the helper and the comics page, as far as the opened reward calls for them. `invoke` runs when the
    /// first of them hands over.
    void PlayRewardsChestEffects(Action invoke, Action finish);
    void PlyRewardEffect(Action invoke, Action finish);
    void PlayRewardComicsEffect(Action invoke, Action finish);
    void PlayRewardCasperEffect(Action finish);

    /// Clears a pending callback and then runs it.
    static void InvokeAction(Action& pending) { Invoke(std::exchange(pending, nullptr)); }

    EChestStyle TestChestStyle() const { return EChestStyle::NONE; }
    void SetTestChestStyle(EChestStyle style);
    void TestOpenCoins(const std::vector<EInventoryItem>& items);
    void TestShow() { Show(false); }
    void TestHide() { Hide(); }

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;

private:
    void SetCallbacks(Action invoke, Action finish);
    /// Null for a chest that has none.
    Animator* WakeAnimator();
    Task DisableAnimator();
    void OnChestAnimatorEventHandler(const std::string& text);
    ChestRewardsItem& RewardsItem();

    Ref<Animator> _chestAnimator;
    Ref<AnimatorEventReceiver> _chestAnimatorEventReceiver;
    Ref<GameObject> _rewardsItemRoot;
    Ref<ChestRewardsItem> _rewardsItem;
    std::string _rewardsItemPath;
    std::vector<ChestItemUI> _chests;
    std::vector<FillingItemUI> _fillings;

    RewardMap _rewards;
    RewardPtr _rewardItem;
    Action _invokeChestCallback;
    Action _finishChestCallback;
    TaskHandle _animatorDisable;
};

/// A chest whose animator keeps its parameters from one animation to the next.
class LightChestController : public ChestController
{
public:
    /// Its animator keeps its parameters from one animation to the next, so there is nothing to reset.
    void ResetChestAnimator() override {}
};
} // namespace VELKO::Rewards
