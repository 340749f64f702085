/*
 * Fills a diary page with one set of stickers: its reward lines, its progress and a card for each
 * sticker needed. SetStickerType has to come first, since it picks the type and the reward that
 * InitializeContent and OnGetReward work with. Cards are borrowed from a queue shared by the pages
 * and given back before the page is filled again.
 */
#include "story/stickers/DiaryStickersPageUI.h"

#include "foundation/ui/ButtonFeedback.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "rewards/balance/BalanceConfigs.h"
#include "rewards/granting/RewardModel.h"
#include "rewards/granting/RewardsController.h"
#include "services/analytics/AnalyticsController.h"
#include "story/stickers/StickersController.h"
#include "story/stickers/StickersDataConfig.h"

namespace VELKO::Story
{
REGISTER_COMPONENT(DiaryStickersPageUI);

void StickerRewardItem::Bind(Fields& fields)
{
    fields.Required("item", Item);
    fields.Required("line", Line);
    fields.Required("countText", CountText);
}

void DiaryStickersPageUI::Bind(Fields& fields)
{
    DiaryCardsPageUI::Bind(fields);
    fields.Required("stickerCard", _stickerCard);
    fields.Required("titleText", _titleText);
    fields.Required("progressSlider", _progressSlider);
    fields.Required("buttonsPanel", _buttonsPanel);
    fields.Required("getReward", _getReward);
    fields.Records("Reward", _rewardItems);
}

void DiaryStickersPageUI::OnCreate()
{
    DiaryCardsPageUI::OnCreate();
    _getReward->onClick.Add(this, &DiaryStickersPageUI::OnGetReward);
}

void DiaryStickersPageUI::SetStickerType(EStickersType type)
{
    _stickerType = type;
    _reward = Rewards::BalanceConfigs::Instance()->GetReward(StickersDataConfig::Instance()->GetRewardForSticker(type),
                                                             true, true);
}

void DiaryStickersPageUI::InitializeContent()
{
    _titleText->SetTerm("DiarySticker_" + EnumName(_stickerType));
    for (const StickerRewardItem& line : _rewardItems)
    {
        // A line whose item is not in the reward is hidden, and without a reward they all are.
        const bool isPart = _reward && _reward->HaveInvemntoryItem(line.Item);
        line.Line->SetActive(isPart);
        if (isPart)
            line.CountText->SetText(fmt::format("x{}", _reward->GetRewardCount(line.Item)));
    }
    CanvasGroupAdvancedMethods::Show(_cardsPanelCanvasGroup, true);
    SetStickers();
}

void DiaryStickersPageUI::SetStickers()
{
    // The old cards go back before new ones are taken, so they can be used again right away. The
    // exchange leaves _currentCards empty for the loop below.
    for (DiaryStickerCardUI* card : std::exchange(_currentCards, {}))
        _createdCards.Return(card);

    const auto stickers = StickersController::Instance();
    const int held = stickers->SaveModel().GetStickerCount(_stickerType);
    const int needed = StickersDataConfig::Instance()->GetCountForSticker(_stickerType);
    // Holding 3 of 4 gives 0.75; a set that needs none gives 0 instead of a division by zero.
    _progressSlider->SetValue(needed > 0 ? static_cast<float>(held) / static_cast<float>(needed) : 0);
    _buttonsPanel->SetActive(held >= needed && !stickers->ClaimedRewardForSticker(_stickerType));
    for (int i = 0; i < needed; ++i)
    {
        DiaryStickerCardUI* card = _createdCards.Take(_stickerCard, _rootLevelCards);
        // The first held places are filled: with 2 of 5, cards 0 and 1 are active and 2 to 4 are
        // empty.
        card->Setup(_stickerType, i < held);
        _currentCards.push_back(card);
    }
}

// Gives the first empty place, the one the next sticker of this set will fill, or null when the
// set is complete.
GameObject* DiaryStickersPageUI::CurrentCard() const
{
    for (const auto& card : _currentCards)
        if (!card->Active())
            return card->Owner();
    return nullptr;
}

void DiaryStickersPageUI::OnGetReward()
{
    ButtonFeedback::Light();
    // Hidden before anything is granted, so that a second tap finds no button.
    _buttonsPanel->SetActive(false);
    const auto stickers = StickersController::Instance();
    if (stickers->ClaimedRewardForSticker(_stickerType))
        return;
    // Returning here leaves the set unclaimed, so the panel is offered again the next time the
    // page is filled.
    if (!_reward)
        return Log::Error("DiaryStickersPageUI -> OnGetReward -> no reward row for the sticker {}", _stickerType);
    Rewards::RewardsController::AddReward(_reward, ERewardsReason::GAME_STICKER_COLLECTION, true, false, true);
    // Marks the set as claimed, which the check above and SetStickers rely on to grant the reward
    // once.
    stickers->GotRewardForSticker(_stickerType);
    Services::AnalyticsController::TrackStickersTakeReward(_stickerType);
}
} // namespace VELKO::Story
