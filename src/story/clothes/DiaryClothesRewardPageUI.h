#pragma once

#include "engine/Engine.h"
#include "levels/model/LevelItem.h"
#include "story/diary/DiaryLocationLevelUI.h"
#include "story/diary/DiaryPageUI.h"

namespace VELKO::Rewards
{
class ChestController;
class RewardModel;
} // namespace VELKO::Rewards

namespace VELKO::Story
{
/// A chest for the complete wardrobe. The page is kept out of the book: the wardrobe's reward is Paris.
class DiaryClothesRewardPageUI : public DiaryPageUI
{
public:
    bool CheckState() const override { return false; }

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    using Reward = std::shared_ptr<Rewards::RewardModel>;

    /// Drawn once and then remembered; null when the balance has none.
    static Reward GetRewardItem();
    void InitializeContent() override;
    void InitializeReward(bool open);
    void OnClaimRewardClick();
    void OpenChest(const Reward& reward, Action callback);
    void CreateCards();

    Ref<Rewards::ChestController> _chestController;
    Ref<CanvasGroup> _completeGroup;
    Ref<CanvasGroup> _rewardGroup;
    Ref<Button> _claimRewardButton;
    int _cardsCount = 0;
    Prefab<DiaryLocationLevelUI> _baseLevelItem;
    Ref<GameObject> _rootLevels;
    /// What the cards show; they point into it.
    std::deque<Levels::LevelItem> _cardLevels;
};
} // namespace VELKO::Story
