#pragma once

#include "engine/Engine.h"
#include "foundation/screens/IResourcesScreen.h"
#include "rewards/granting/RewardModel.h"

namespace VELKO
{
class AnimatorEventReceiver;
}

namespace VELKO::Rewards
{
class ChestController;
}

namespace VELKO::Services
{
class UILeaderboardPage;

/// Shows how the previous period ended and grants its reward once: by the claim button, or else on closing.
class UILeaderboardScreen : public Screens::IResourcesPopupScreen<UILeaderboardScreen>
{
public:
    void Start() override;

private:
    using Reward = std::shared_ptr<Rewards::RewardModel>;

    void BindScreen(Fields& fields) override;
    void OnBeforeShow() override;
    void OnAfterHide() override;
    void OnCloseClick() override;

    void CheckRewardItem(int position, int score, int version);
    void ShowOffer();
    void OnClaimRewardButtonClick();
    void SwapClaimForOk();
    /// `update` shows the coins at once.
    void TryAddReward(bool update);
    void OpenChest(const Reward& rewardItem, Action callback);
    void OnClaimButtonAnimationEventHandler(const std::string& param);
    void CheckAdsBanner(bool forShowScreen);

    Ref<UILeaderboardPage> _leaderboardScrollView;
    Ref<Rewards::ChestController> _chestController;
    /// The two faces of the header.
    Ref<GameObject> _reward;
    Ref<GameObject> _noReward;
    Ref<Button> _claimRewardButton;
    Ref<Animator> _claimRewardButtonAnimator;
    Ref<AnimatorEventReceiver> _claimRewardButtonAnimatorEventReceiver;
    Ref<Button> _okRewardButton;
    bool _disableAdsBanner = false;

    /// The period that the popup opened with; the backend's rows may move on while it is open.
    std::optional<int> _version;
    Reward _currentRewardItem;
    bool _rewardClaim = false;
    Sequence _buttonSwap;
};
} // namespace VELKO::Services
