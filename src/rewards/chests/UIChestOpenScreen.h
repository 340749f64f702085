#pragma once

#include "foundation/screens/IResourcesScreen.h"
#include "foundation/vocabulary/ERewardsReason.h"
#include "rewards/granting/RewardModel.h"

namespace VELKO::Rewards
{
class ChestController;
class UIBaseRewardItem;

/// The popup in which every chest opens. It grants the bundle when it is asked to show it, so that what paid for the
/// chest and the chest itself are stored together, and offers to double it for a video.
///
/// Chests that arrive while one is showing wait their turn. OnChestOpen, OnOpenFinish and OnHide belong to the latest
/// Show, so call them right after it; they pass from the wrapper to the real popup.
class UIChestOpenScreen : public Screens::IResourcesPopupScreen<UIChestOpenScreen>
{
public:
    /// With the reason NONE the caller has just granted the bundle itself.
    void Show(const RewardPtr& rewardModel, ERewardsReason rewardsReason, bool animated = true, bool force = false);
    void Show(bool animated = true, bool force = false) override;
    /// Runs when the lid opens.
    void OnChestOpen(Action callback);
    /// Runs once as the popup starts to hide, whether it was claimed or closed early.
    void OnOpenFinish(Action callback);
    void OnHide(Action callback) override;
    void ClearEvents();

    void TestShow1(int count, EChestStyle style);

    /// Both are of the chest that is showing.
    Event<> onChestOpen;
    Event<> onOpenFinish;

    void Start() override;
    void OnDisable() override;

protected:
    void BindScreen(Fields& fields) override;
    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnBeforeHide() override;
    void OnAfterHide() override;

private:
    /// One chest, from Show to the end of its hide.
    struct Showing
    {
        RewardPtr reward;
        ERewardsReason reason = ERewardsReason::NONE;
        bool animated = true;
        bool force = false;
        Action onChestOpen;
        Action onOpenFinish;
        Action onHide;

        RewardMap added;
        bool isGranted = false;
        bool isClaimed = false;
        bool isDoubled = false;
        bool isFinished = false;

        void Grant();
    };

    struct RewardRow
    {
        EInventoryItem kind = EInventoryItem::NONE;
        Ref<UIBaseRewardItem> view;
        void Bind(Fields& fields);
    };

    /// Where the rows stand when there are `count` of them.
    struct RewardPoints
    {
        int count = 0;
        std::vector<Ref<GameObject>> Items;
        void Bind(Fields& fields);
    };

    /// A part of the popup that fades as a whole.
    struct FadingPanel
    {
        Ref<CanvasGroup> group;
        Sequence sequence;

        void Show(bool animated, float delay = 0);
        void Hide(bool animated);
    };

    void ShowNext();
    void OpenChest();
    UIBaseRewardItem* RowOf(EInventoryItem kind) const;
    void UpdateRewards(const std::vector<RewardItem>& items, bool animated);
    void WriteRewards(int multiplier);
    void ShowClaimFreeButton();
    void OnClaimButtonClick();
    void OnAdsButtonClick();

    Ref<Button> _openButton;
    Ref<Button> _openWithAdsButton;
    Ref<GameObject> _takeRewardWithAdsTextTrasnform;
    Ref<GameObject> _takeRewardWithoutAdsTextTrasnform;
    Ref<GameObject> _startRewardsPoint;
    std::vector<RewardRow> _rewardsItems;
    std::vector<RewardPoints> _rewardPointsItems;
    FadingPanel _rewardsPanel;
    FadingPanel _chestEffectsPanel;
    Ref<ChestController> _chestController;
    float _doubleButtonDelay = 1;

    std::shared_ptr<Showing> _current;
    std::deque<std::shared_ptr<Showing>> _waiting;
    Sequence _buttonsSequence;
    Sequence _flightSequence;
};
} // namespace VELKO::Rewards
