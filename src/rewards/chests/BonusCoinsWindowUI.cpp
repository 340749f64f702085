/*
 * Grants the chests that bonus links name and runs a popup that hands over a chosen chest. A link
 * passes from OnReceiveDynamicLink to OnReceiveReward, which marks its value as used, looks up the
 * reward and presents it at once or after a dialogue. The popup follows another path: it shows and
 * grants the static _currentReward, which SetRewardItem has to fill before the window opens. Its
 * get button takes that reward, grants it, opens the chest and closes the window when the effects
 * end.
 */
#include "rewards/chests/BonusCoinsWindowUI.h"

#include "app/localization/ELocalizationItem.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/sound/SoundManager.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/tasks/CoroutineExecutor.h"
#include "rewards/balance/BalanceConfigs.h"
#include "rewards/chests/ChestController.h"
#include "rewards/chests/UIChestOpenScreen.h"
#include "rewards/granting/RewardsController.h"
#include "screens/top_bar/TopBarUIManager.h"
#include "services/analytics/AnalyticsController.h"
#include "story/narrative/NarrativeUI.h"

namespace VELKO::Rewards
{
using namespace App;
using Services::AnalyticsController;

REGISTER_COMPONENT(BonusCoinsWindowUI);

namespace
{
// HasInstance is asked first, so a scene without a narrative counts as having no dialogue.
bool IsDialogueUp()
{
    return Story::NarrativeUI::HasInstance() && Story::NarrativeUI::Instance()->IsUp();
}

void Present(const RewardPtr& reward)
{
    // Between two scenes there is no popup, and the link is used up all the same.
    if (const auto popup = UIChestOpenScreen::Instance())
        popup->Show(reward, ERewardsReason::APP_BONUS_CHEST);
    else
        RewardsController::AddReward(reward, ERewardsReason::APP_BONUS_CHEST, true, true);
}

/// A popup opened under a dialogue's backdrop could not be tapped, so the chest waits until the dialogue has gone.
Task PresentAfterDialogue(RewardPtr reward)
{
    // The coroutine outlives the call that started it, so it holds the reward by value. Present
    // looks for the popup only after the wait and so uses the one that exists by then.
    co_await WaitUntil([] { return !IsDialogueUp(); });
    Present(reward);
}
} // namespace

void BonusCoinsWindowUI::OnReceiveDynamicLink(const NameValueCollection& collection)
{
    const std::string value = collection.Get("value").value_or("");
    // This is the only check of the mark. OnReceiveReward does not repeat it, so a direct call
    // there grants again.
    if (!PlayerPrefsManager::HasKey(EPlayerPrefsKey::dynamicLink, value, EPrefsScope::Global))
        OnReceiveReward(value, collection.Get("text").value_or(""));
}

void BonusCoinsWindowUI::OnReceiveReward(const std::string& value, const std::string&)
{
    // Set before the lookup, so a value that names no active reward is used up as well and grants
    // nothing.
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::dynamicLink, value, true, EPrefsScope::Global);
    const RewardPtr reward = BalanceConfigs::Instance()->GetReward(value, false, true);
    if (!reward)
        return;
    if (IsDialogueUp())
        CoroutineExecutor::GlobalExecute(PresentAfterDialogue(reward));
    else
        Present(reward);
}

void BonusCoinsWindowUI::ForceShow()
{
    ForceReward("bonus_link_chest", EnumName(ELocalizationItem::BonusCoinsDescription));
}

void BonusCoinsWindowUI::ForceShowUa()
{
    ForceReward("bonus_chest_ua_1", EnumName(ELocalizationItem::BonusChestUA));
}

// Gets around the once-only check by calling OnReceiveReward directly. While this window has no
// instance it does nothing and leaves the mark alone.
void BonusCoinsWindowUI::ForceReward(const std::string& value, const std::string& text)
{
    if (!Instance())
        return;
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::dynamicLink, value, false, EPrefsScope::Global);
    OnReceiveReward(value, text);
}

RewardPtr BonusCoinsWindowUI::GetRewardItem()
{
    return BalanceConfigs::Instance()->GetReward(RemoteConfigValues::bonus_link_reward_id(), false, true);
}

void BonusCoinsWindowUI::SetRewardItem(const std::string& value)
{
    // Looked up by reward id, not uid, among active rows. The row found is kept, because a second
    // lookup could pick another row of the same id and the chest granted must be the one shown.
    _currentReward = BalanceConfigs::Instance()->GetReward(value, false, true);
    if (!_currentReward)
        _currentReward = GetRewardItem();
}

void BonusCoinsWindowUI::Start()
{
    IResourcesPopupScreen::Start();
    _getButton->onClick.Add(this, &BonusCoinsWindowUI::OnGetButtonClick);
}

void BonusCoinsWindowUI::BindScreen(Fields& fields)
{
    fields.Required("getButton", _getButton);
    fields.Required("descriptionText", _descriptionText);
    fields.Required("chestController", _chestController);
}

void BonusCoinsWindowUI::OnBeforeShow()
{
    IResourcesPopupScreen::OnBeforeShow();
    GameEventsManager::LogActionHandler(EGameAction::Popup_Enable);
    AnalyticsController::TrackWindowShow(EScreenId::BonusByLink);
    // The chest stands here as a closed still picture; Open wakes its animator again.
    _chestController->Initialize(EChestState::CLOSE, _currentReward, true);
    // Off until OnAfterShow, so a tap while the window is still opening claims nothing.
    _getButton->SetInteractable(false);
}

void BonusCoinsWindowUI::OnAfterShow()
{
    IResourcesPopupScreen::OnAfterShow();
    // Stays off when there is no reward to claim.
    _getButton->SetInteractable(_currentReward != nullptr);
}

void BonusCoinsWindowUI::OnAfterHide()
{
    if (_showEvent)
    {
        AnalyticsController::TrackWindowHide(EScreenId::BonusByLink, _showTime);
        GameEventsManager::LogActionHandler(EGameAction::Popup_Disable);
    }
    // The base runs last, after _showEvent and _showTime have been read.
    IResourcesPopupScreen::OnAfterHide();
}

void BonusCoinsWindowUI::OnCloseClick()
{
    // The end of the chest's effects calls this as well as a click, so a call that comes when the
    // window is no longer open is dropped.
    if (ScreenState() != Screens::EScreenState::OPEN)
        return;
    AnalyticsController::TrackButtonClick(EScreenId::BonusByLink, EButtonId::Close);
    IResourcesPopupScreen::OnCloseClick();
}

void BonusCoinsWindowUI::OnGetButtonClick()
{
    // Taken at once, or closing during the effects would leave it to be had again.
    const RewardPtr reward = std::exchange(_currentReward, nullptr);
    if (!reward)
        return;
    AnalyticsController::TrackButtonClick(EScreenId::BonusByLink, EButtonId::ClaimReward);
    RewardMap granted =
        RewardsController::AddReward(reward, ERewardsReason::APP_BONUS_CHEST, false, false).value_or(RewardMap());
    SoundManager::PlaySound(ESound::chest_open);

    // The amount is copied because the callback runs later, at the chest's key moment. A bundle
    // without coins gives 0 through operator[], and the top bar is then left alone.
    const auto showCoins = [coins = granted[EInventoryItem::COINS]]
    {
        if (const auto topBar = Screens::TopBarUIManager::Instance(); topBar && coins > 0)
        {
            topBar->UpdateCoinsCount();
            topBar->PlayAddCoinsCount(coins, 0, false);
        }
    };
    // The reward is already granted here, so the effects only show it. The first callback updates
    // the coins when the first effect hands over, the second closes the window at the end.
    _chestController->Open(reward, true, showCoins, [this] { OnCloseClick(); });
    AnalyticsController::TrackChestOpening(EScreenId::BonusByLink, reward->UID());
    _getButton->SetInteractable(false);
}
} // namespace VELKO::Rewards
