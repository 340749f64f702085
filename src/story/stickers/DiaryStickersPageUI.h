/*
 * Declares a diary page for one sticker set and the lines of its reward. The page keeps the cards
 * it has borrowed in _currentCards and takes its type and reward together from SetStickerType.
 */
#pragma once

#include "engine/Engine.h"
#include "foundation/vocabulary/EInventoryItem.h"
#include "story/diary/DiaryCardsPageUI.h"
#include "story/diary/IdleQueue.h"
#include "story/stickers/DiaryStickerCardUI.h"

namespace VELKO::Rewards
{
// A forward declaration is enough here, as the page holds the model through a shared_ptr.
class RewardModel;
}

namespace VELKO::Story
{
/// The line that shows one item of a set's reward.
struct StickerRewardItem
{
    Ref<GameObject> Line;
    Ref<Text> CountText;
    EInventoryItem Item{};

    void Bind(Fields& fields);
};

/// One set of stickers, and the reward for completing it.
class DiaryStickersPageUI : public DiaryCardsPageUI
{
public:
    EStickersType StickerType() const { return _stickerType; }
    void SetStickerType(EStickersType type);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void InitializeContent() override;
    GameObject* CurrentCard() const override;
    void SetStickers();
    void OnGetReward();

    // Static, so a card returned by one page can be reused by another.
    static inline IdleQueue<DiaryStickerCardUI> _createdCards;

    Prefab<DiaryStickerCardUI> _stickerCard;
    Ref<Text> _titleText;
    Ref<Slider> _progressSlider;
    Ref<GameObject> _buttonsPanel;
    Ref<Button> _getReward;
    std::vector<StickerRewardItem> _rewardItems;

    std::vector<Ref<DiaryStickerCardUI>> _currentCards;
    EStickersType _stickerType = EStickersType::none;
    // Null when the type has no reward row; the users check for that.
    std::shared_ptr<Rewards::RewardModel> _reward;
};
} // namespace VELKO::Story
