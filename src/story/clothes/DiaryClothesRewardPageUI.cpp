/*
 * Runs the page with the chest for a complete wardrobe. The content depends on the stored claim
 * flag: before the claim the page shows a closed chest and its button, afterwards an open chest
 * and a row of locked level cards. A click stores the claim, opens the chest screen, and lets that
 * screen's callbacks bring the page to the claimed state.
 */
#include "story/clothes/DiaryClothesRewardPageUI.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "foundation/ui/ButtonFeedback.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "rewards/balance/BalanceConfigs.h"
#include "rewards/chests/ChestController.h"
#include "rewards/chests/UIChestOpenScreen.h"
#include "rewards/granting/RewardModel.h"
#include "services/analytics/AnalyticsController.h"
#include "story/clothes/ClothesController.h"

namespace VELKO::Story
{
using namespace App;
using namespace Rewards;
using Groups = CanvasGroupAdvancedMethods;

REGISTER_COMPONENT(DiaryClothesRewardPageUI);

namespace
{
constexpr float SwitchTime = 0.25f;
}

void DiaryClothesRewardPageUI::Bind(Fields& fields)
{
    DiaryPageUI::Bind(fields);
    fields.Required("chest", _chestController);
    fields.Required("completeGroup", _completeGroup);
    fields.Required("rewardGroup", _rewardGroup);
    fields.Required("claimRewardButton", _claimRewardButton);
    fields.Required("cardsCount", _cardsCount);
    fields.Required("levelCard", _baseLevelItem);
    fields.Required("cardsRoot", _rootLevels);
}

void DiaryClothesRewardPageUI::OnCreate()
{
    DiaryPageUI::OnCreate();
    _claimRewardButton->onClick.Add(this, &DiaryClothesRewardPageUI::OnClaimRewardClick);
}

DiaryClothesRewardPageUI::Reward DiaryClothesRewardPageUI::GetRewardItem()
{
    const auto balance = BalanceConfigs::Instance();
    const std::string uid = PlayerPrefsManager::GetString(EPlayerPrefsKey::clothes_reward_uid, "", EPrefsScope::Global);
    // A remembered reward wins, so the chest holds the same one on each visit. If the balance no
    // longer knows the uid, a new reward is drawn below and replaces it.
    if (const Reward stored = uid.empty() ? nullptr : balance->GetReward(uid, true, false))
        return stored;
    const Reward drawn = balance->GetReward(RemoteConfigValues::clothes_reward_id(), false, true);
    // With nothing drawn no uid is stored, and the next call tries again.
    if (drawn)
        PlayerPrefsManager::SetString(EPlayerPrefsKey::clothes_reward_uid, drawn->UID(), EPrefsScope::Global);
    return drawn;
}

void DiaryClothesRewardPageUI::InitializeContent()
{
    const bool isClaimed = ClothesController::Instance()->Params().ClothesClaimReward();
    Groups::SetState(_rewardGroup, !isClaimed, true);
    Groups::SetState(_completeGroup, isClaimed, true);
    if (isClaimed)
        CreateCards();
    InitializeReward(isClaimed);
}

void DiaryClothesRewardPageUI::InitializeReward(bool open)
{
    const Reward reward = GetRewardItem();
    // The button needs a reward as well as an unclaimed chest, because OpenChest uses the reward
    // without a null check.
    _claimRewardButton->SetInteractable(reward && !open);
    if (reward)
        _chestController->Initialize(open ? EChestState::OPEN : EChestState::CLOSE, reward, true);
}

void DiaryClothesRewardPageUI::OnClaimRewardClick()
{
    ButtonFeedback::Light(EScreenId::Diary, EButtonId::ClothesClaimReward);
    // The claim is stored before the chest opens, so a page built again from here on shows the
    // claimed state.
    ClothesController::Instance()->Params().SetClothesClaimReward(true);
    _claimRewardButton->SetInteractable(false);
    // This call finds the uid remembered when the page was filled, so the chest screen gets the
    // reward the page was set up with.
    OpenChest(GetRewardItem(),
              [this]
              {
                  Groups::Show(_completeGroup, SwitchTime, true);
                  Groups::Hide(_rewardGroup, SwitchTime, true);
                  CreateCards();
              });
}

void DiaryClothesRewardPageUI::OpenChest(const Reward& reward, Action callback)
{
    UIChestOpenScreen::Instance()->Show(reward, ERewardsReason::GAME_CLOTHES_COMPLETE, true, false);
    const auto screen = UIChestOpenScreen::Instance();
    // The lambda keeps its own shared pointer. The parameter refers to a temporary of the click
    // handler, which is gone by the time the chest opens later.
    screen->OnChestOpen(Guarded(this,
                                [this, reward]
                                {
                                    _chestController->Initialize(EChestState::OPEN, reward, true);
                                    Services::AnalyticsController::TrackChestOpening(EScreenId::Diary, reward->UID());
                                }));
    screen->OnOpenFinish(Guarded(this, std::move(callback)));
    screen->OnHide(nullptr);
}

void DiaryClothesRewardPageUI::CreateCards()
{
    // The loop only adds what is missing, so a repeated call creates no duplicates: with a count
    // of 3 the first call makes cards 1, 2 and 3, the second none.
    while (std::ssize(_cardLevels) < _cardsCount)
    {
        // Each card holds a pointer to its item. A deque leaves existing items in place when it
        // grows at the end; a vector could move them.
        Levels::LevelItem& level = _cardLevels.emplace_back();
        level.LevelIndex = static_cast<int>(_cardLevels.size());
        _baseLevelItem.Instantiate(_rootLevels)->SetLevel(&level, Levels::ELevelState::Locked);
    }
}
} // namespace VELKO::Story
