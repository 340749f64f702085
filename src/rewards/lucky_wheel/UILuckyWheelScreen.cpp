/*
 * Decides when the wheel popup is due, runs its spins and hands over the prizes. Each showing
 * loads the prize table, sorts its types into those kept off the wheel and those that may win, and
 * lets the wheel lay them out. A spin passes from Spin to the wheel's draw, which asks OnDropItem
 * about the slots it offers, and comes back through OnFinishRotate once the rotor stops. Prizes
 * then lead to CheckSpinsAfterRotate, another spin or the closing of the popup. Won levels are
 * counted by the resources wrapper, and the popup turns that count into a spin.
 */
#include "rewards/lucky_wheel/UILuckyWheelScreen.h"

#include "app/player/PlayerDataManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "app/sound/SoundManager.h"
#include "app/tutorial/TutorialData.h"
#include "board/hints/CasperHintManager.h"
#include "board/inventory/InventoryController.h"
#include "board/inventory/InventoryItemsExecutor.h"
#include "devtools/mode/DebugProperties.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/timers/StoredTime.h"
#include "foundation/ui/ButtonFeedback.h"
#include "levels/managers/LevelsManager.h"
#include "levels/model/LevelItemExtensions.h"
#include "levels/model/LocationItem.h"
#include "modes/events/SpecialGameModeController.h"
#include "modes/lives/SpecialModeLivesController.h"
#include "monetization/ads/AdsManager.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "rewards/balance/BalanceConfigs.h"
#include "rewards/chests/UIChestOpenScreen.h"
#include "rewards/granting/RewardsController.h"
#include "rewards/lucky_wheel/DailyRewardAnimationItem.h"
#include "rewards/lucky_wheel/DailyRewardWheelUI.h"
#include "screens/top_bar/TopBarUIManager.h"
#include "services/analytics/AnalyticsController.h"
#include "story/narrative/NarrativeController.h"

namespace VELKO::Rewards
{
using namespace App;
using namespace Board;
using namespace Levels;
using Ads::AdsManager;
using Services::AnalyticsController;

REGISTER_COMPONENT(UILuckyWheelScreen);

namespace
{
using Prize = EDailyRewardItemType;

constexpr int SpinTurns = 5;
constexpr int RespinTurns = 2;
constexpr int HoursBetweenDailyShows = 24;
constexpr int MinutesBetweenHelperPrizes = 30;
constexpr float EnergyBarTime = 1;
constexpr EAdsPlacement Placement = EAdsPlacement::rewarded_video_daily_spin;

const LevelItem* CurrentLevel()
{
    const auto* manager = ApplicationController::CurrentLevelsManager();
    return manager ? manager->CurrentLevel() : nullptr;
}

bool IsOrdinary(const LevelItem* level)
{
    return level && level->IsInOrdinaryLocation();
}

int HeldSpins()
{
    return InventoryController::Instance()->GetCount(EInventoryItem::DAILY_SPIN);
}

bool RemoveOne(PrizeTypes& types, Prize type)
{
    // Erases only the first match. The result lets callers test for a type and use it up in one
    // step.
    const auto found = std::ranges::find(types, type);
    if (found == types.end())
        return false;
    types.erase(found);
    return true;
}

void Grant(EInventoryItem kind, int count)
{
    RewardsController::AddReward(kind, count, true, ERewardsReason::GAME_LUCKY_WHEEL);
}
} // namespace

int UILuckyWheelScreen::CurrentCompletedLevel()
{
    // Kept per language, whereas the time of the last spin is shared by all languages.
    return PlayerPrefsManager::GetInt(EPlayerPrefsKey::lucky_wheel_completed_levels, 0, EPrefsScope::Language);
}

void UILuckyWheelScreen::SetCurrentCompletedLevel(int count)
{
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::lucky_wheel_completed_levels, count, EPrefsScope::Language);
}

void UILuckyWheelScreen::ClearCurrentGames()
{
    // Stored as nothing counted rather than removed: a stored key never goes missing in play.
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::lucky_wheel_completed_levels, 0, EPrefsScope::Language);
}

bool UILuckyWheelScreen::CanShowNeeded(const LevelItem* level)
{
    // Remembered for OnGameAction, so that winning a level that was already completed doesn't
    // count.
    _canRewardForCurrentLevel = IsOrdinary(level) && !level->IsCompleted();
    // Passing false only asks whether the level reward is due; CheckSpinTime collects it when the
    // popup opens. The daily route also needs a spin in the inventory.
    return IsOrdinary(level) && (CheckLevelReward(false) || (CheckDailyTime() && HeldSpins() > 0));
}

void UILuckyWheelScreen::WarmAfterWin(const LevelItem* level)
{
    if (const auto wheel = Instance(); wheel && IsOrdinary(level))
        wheel->WarmPictures();
}

bool UILuckyWheelScreen::CheckNarrative(const LevelItem* level)
{
    // Only the start level itself, while uncompleted, brings up the introduction. The tutorial
    // step is marked in the callback, and from then on this returns false.
    if (!IsOrdinary(level) || level->IsCompleted() || !IsRewardForLevel(level) ||
        TutorialData::IsDoneTutorialStep(ETutorialStep::FirstDailyReward))
        return false;
    Story::NarrativeController::ShowLuckyWheelInfo(
        [](auto) { TutorialData::FinishTutorialStep(ETutorialStep::FirstDailyReward); });
    return true;
}

bool UILuckyWheelScreen::CanRewardForLevel(const LevelItem* level)
{
    return IsOrdinary(level) &&
           LevelItemExtensions::CompareTo(level, RemoteConfigValues::start_daily_reward_level()) >= 0;
}

bool UILuckyWheelScreen::IsRewardForLevel(const LevelItem* level)
{
    return level && level->Equals(RemoteConfigValues::start_daily_reward_level());
}

bool UILuckyWheelScreen::CheckLevelReward(const LevelItem* level)
{
    // The start level is left out here because CheckNarrative handles it, though winning it still
    // adds to the count.
    return CanRewardForLevel(level) && !level->IsCompleted() && !IsRewardForLevel(level);
}

bool UILuckyWheelScreen::CheckLevelReward(bool save)
{
    constexpr auto Key = EPlayerPrefsKey::get_reward_for_level;
    const LevelItem* level = CurrentLevel();
    const int completed = CurrentCompletedLevel();
    // The test for zero matters when the configured number of levels is 0: a spin would otherwise
    // be due before any level was won.
    if (!CheckLevelReward(level) || completed == 0 || completed < RemoteConfigValues::levels_for_daily_reward() ||
        PlayerPrefsManager::GetBool(Key, level->LevelIndexString(), false, EPrefsScope::Language))
        return false;
    if (save)
    {
        // Collecting uses up the whole count and marks this level for this language, so opening
        // the popup again on it gives no second spin.
        ClearCurrentGames();
        PlayerPrefsManager::SetBool(Key, level->LevelIndexString(), true, EPrefsScope::Language);
    }
    return true;
}

bool UILuckyWheelScreen::CheckDailyTime()
{
    // With no stored time the wait starts now, so a new player gets the first daily showing after
    // 24 hours rather than at once. Asking therefore has a side effect.
    if (LastSpinTime() == DateTime::MinValue())
        SetLastSpinTime(Clock::UtcNow());
    const DateTime now = Clock::UtcNow();
    return StoredTime::EndFrom(LastSpinTime(), TimeSpan::FromHours(HoursBetweenDailyShows), now,
                               "daily_spin_last_time") <= now;
}

DateTime UILuckyWheelScreen::LastSpinTime()
{
    return PlayerPrefsManager::GetDateTime(EPlayerPrefsKey::daily_spin_last_time, {}, EPrefsScope::Global);
}

void UILuckyWheelScreen::SetLastSpinTime(DateTime time)
{
    PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::daily_spin_last_time, time, EPrefsScope::Global);
}

Prize UILuckyWheelScreen::ForceDailyItem()
{
    return DevTools::DebugProperties::ForceDailyItem.Value();
}

void UILuckyWheelScreen::SetForceDailyItem(Prize type)
{
    DevTools::DebugProperties::ForceDailyItem.SetValue(type);
}

void UILuckyWheelScreen::Rotate()
{
    // Starts a turn without taking a spin from the inventory; the paid route is OnRotateClick.
    if (!IsResourcesWrapper() && !_rotating)
        Spin(true, SpinTurns);
}

void UILuckyWheelScreen::OnCreate()
{
    IResourcesPopupScreen::OnCreate();
    // Only the wrapper listens. If the loaded popup did too, one won level would be counted twice.
    if (IsResourcesWrapper())
        GameEventsManager::onHappenedAction.Add(this, &UILuckyWheelScreen::OnGameAction);
}

void UILuckyWheelScreen::Start()
{
    IResourcesPopupScreen::Start();
    _rotateButton->onClick.Add(this, &UILuckyWheelScreen::OnRotateClick);
    _playRewardButton->onClick.Add(this, &UILuckyWheelScreen::OnPlayAdsClick);
}

void UILuckyWheelScreen::BindScreen(Fields& fields)
{
    fields.Required("energyBar", _energyBar);
    fields.Required("countText", _countSpinsText);
    fields.Optional("energyRange", _energyMinMaxValues);
    fields.Required("wheel", _wheel);
    fields.Required("curves", _rotationCurves);
    fields.Required("buttons", _rotateButtonRectTransform);
    fields.Required("buttonsAnimator", _rotateButtonAnimator);
    fields.Required("rotateButton", _rotateButton);
    fields.Required("adsButton", _playRewardButton);
    fields.Required("timerPanel", _timerPanel);
    fields.Required("descriptionText", _dailyRewardDescriptionText);
    fields.ForEach("Prize",
                   [this](Fields& prize)
                   {
                       Prize type{};
                       prize.Required("type", type);
                       prize.Required("animation", _animationItems[type]);
                   });
}

void UILuckyWheelScreen::OnBeforeShow()
{
    // Read ahead of the base call, so that the test below sees the value from before this showing.
    const bool wasShown = _showEvent;
    IResourcesPopupScreen::OnBeforeShow();
    if (!wasShown)
    {
        GameEventsManager::LogActionHandler(EGameAction::Popup_Enable);
        AnalyticsController::TrackWindowShow(EScreenId::LuckyWheel, EAnalyticsFlags::AppMetrica);
    }
    _shownInCurrentLevel = true;
    AnalyticsController::TrackDailyRewardShow(EAnalyticsFlags::AppMetrica);

    // Starting from the held spins makes the bar's range match the inventory. The count comes from
    // there, so SetSpins must not write it back.
    _maxSpins = HeldSpins();
    SetSpins(_maxSpins, false, false);
    _rotating = false;
    LoadPrizeTable();
    if (_luckyWheelItems)
    {
        // Has to precede Initialize, which reads the disabled types it fills.
        ChoosePrizes();
        _wheel->Initialize(*_luckyWheelItems, _disabledRewards);
    }
    // Comes after the table is loaded, because the table names the kind of ad the button may
    // offer.
    CheckSpinTime();
    SoundManager::PlaySound(ESound::popup_appear);
}

void UILuckyWheelScreen::OnAfterShow()
{
    IResourcesPopupScreen::OnAfterShow();
    // No table could be read, so there is nothing to spin and the popup closes again.
    if (!_luckyWheelItems)
        Hide(true, false);
}

void UILuckyWheelScreen::OnBeforeHide()
{
    IResourcesPopupScreen::OnBeforeHide();
    if (!_showEvent)
        return;
    AnalyticsController::TrackWindowHide(EScreenId::LuckyWheel, _showTime, EAnalyticsFlags::AppMetrica);
    GameEventsManager::LogActionHandler(EGameAction::Popup_Disable);
    SoundManager::PlaySound(ESound::popup_disappear);
}

void UILuckyWheelScreen::OnAfterHide()
{
    IResourcesPopupScreen::OnAfterHide();
    // The list is emptied before its actions run, so an action that queues another can't disturb
    // this loop; the new one waits for the next closing.
    for (const Action& action : std::exchange(_hideActions, {}))
        action();
    // Letter, word and helper prizes close the popup without passing through
    // CheckSpinsAfterRotate, so the spin ends here for them.
    _rotating = false;
    _rotateButtonAnimator->SetEnabled(false);
    for (const Action& action : std::exchange(_closedActions, {}))
        action();
}

void UILuckyWheelScreen::AfterClosing(Action action)
{
    // The wrapper passes the action on to the loaded popup, whose closing runs it.
    if (IsResourcesWrapper())
        return Load()->AfterClosing(std::move(action));
    _closedActions.push_back(std::move(action));
}

void UILuckyWheelScreen::OnCloseClick()
{
    if (!IsIdle())
        return;
    // Closing with a spin unused restarts the daily wait, or the same spin would bring the popup
    // up again straight away.
    if (CanSpin())
        SetLastSpinTime(Clock::UtcNow());
    AnalyticsController::TrackButtonClick(EScreenId::LuckyWheel, EButtonId::Close, EAnalyticsFlags::AppMetrica);
    IResourcesPopupScreen::OnCloseClick();
}

void UILuckyWheelScreen::LoadPrizeTable()
{
    // A table lasts for the calendar day it was read on, and with it the coin steps already
    // climbed. Read at 23:50, it is replaced by a showing at 00:05, and every item starts from its
    // first step. A failed read leaves no table, so the next showing tries again.
    if (_luckyWheelItems && Clock::Today() <= _luckyWheelItemsTimeParse.Date())
        return;
    const auto parse = [](const std::string& text)
    { return JsonExtensions::SafeDeserializeObject(text, std::optional<LuckyWheelItemsModel>(), true); };
    auto* player = ApplicationController::PlayerDataManager();
    const int richAbove = RemoteConfigValues::lucky_wheel_condition_rich();

    _luckyWheelItemsTimeParse = Clock::Now();
    _luckyWheelItems.reset();
    // With a limit of 1000, a player holding 1001 coins gets the rich table and one holding 1000
    // does not. A limit of 0 turns it off.
    if (player && richAbove > 0 && player->CoinsCount() > richAbove)
        _luckyWheelItems = parse(RemoteConfigValues::lucky_wheel_items_rich());
    // Also the fallback when the rich table can't be read or has no items.
    if (!_luckyWheelItems || _luckyWheelItems->Items.empty())
        _luckyWheelItems = parse(RemoteConfigValues::lucky_wheel_items());
}

void UILuckyWheelScreen::OnGameAction(EGameAction action, const ActionData&)
{
    // Clears the pause between helper prizes, so the helper can be won again in a new session.
    if (action == EGameAction::SessionStart || action == EGameAction::ClearData)
        CasperHintManager::LastCasperRewardTime = DateTime::MinValue();
    if (action == EGameAction::ClearData)
        ClearCurrentGames();
    // Must run before the flag is cleared below. Clearing it keeps a repeated LevelRewarded from
    // counting until CanShowNeeded sets it again.
    if (action == EGameAction::LevelRewarded && _canRewardForCurrentLevel && CanRewardForLevel(CurrentLevel()))
        SetCurrentCompletedLevel(CurrentCompletedLevel() + 1);
    if (action == EGameAction::ClearData || action == EGameAction::LevelRewarded)
        _shownInCurrentLevel = _canRewardForCurrentLevel = false;
}

void UILuckyWheelScreen::ChoosePrizes()
{
    using Modes::SpecialModeLivesController;
    _disabledRewards.clear();
    // When the table has both, only one of the two is laid out: the extra life if a special mode
    // is active and lives are short, otherwise the chest. A table with just one of them keeps it.
    if (_luckyWheelItems->HasItem(Prize::SpecialLive) && _luckyWheelItems->HasItem(Prize::Chest))
    {
        const bool needsLives = Modes::SpecialGameModeController::HasActiveAnySpecialMode() &&
                                SpecialModeLivesController::Lives() < SpecialModeLivesController::MaxLives();
        _disabledRewards.push_back(needsLives ? Prize::Chest : Prize::SpecialLive);
    }

    // Holds one entry per table item, so a type listed twice appears twice and can be used up
    // twice.
    _acceptedRewards.clear();
    for (const auto& item : _luckyWheelItems->Items)
        if (item->Type != Prize::None && !Contains(_disabledRewards, item->Type))
            _acceptedRewards.push_back(item->Type);

    // Types removed from here on stay visible on the wheel, but the draw refuses them.
    const bool inEvent = CurrentLevel() && !IsOrdinary(CurrentLevel());
    const auto level = Words::SelectorLettersController::Instance();
    const bool helperWasJustWon =
        CasperHintManager::LastCasperRewardTime.AddMinutes(MinutesBetweenHelperPrizes) > Clock::Now();
    // Needs at least two unfinished words, and the next test two unfinished letters. MayWin asks
    // for both types, so losing either rules out both prizes.
    if (inEvent || !level || level->GetNonCompletedWordsStatus().size() <= 1)
        RemoveOne(_acceptedRewards, Prize::Word);
    if (inEvent || !level || level->GetNonCompletedLetters().size() <= 1)
        RemoveOne(_acceptedRewards, Prize::Letter);
    // A helper won less than 30 minutes ago can't be won again, unless the debug setting forces
    // it.
    if (inEvent || (helperWasJustWon && ForceDailyItem() != Prize::CasperHint))
        RemoveOne(_acceptedRewards, Prize::CasperHint);
}

void UILuckyWheelScreen::SetSpins(int value, bool animated, bool updateInventory)
{
    // A running tween would go on overwriting the value set below.
    _energyTween.Kill();
    // Passes only the difference to the inventory: going from 3 to 2 takes one spin. It must
    // therefore run before _spins is overwritten.
    if (updateInventory && value < _spins)
        InventoryController::Instance()->Decrement(EInventoryItem::DAILY_SPIN, _spins - value);
    else if (updateInventory && value > _spins)
        InventoryController::Instance()->Increment(EInventoryItem::DAILY_SPIN, value - _spins);
    _spins = value;
    _maxSpins = std::max(_maxSpins, value);

    // Maps the share of spins left onto the visible range of the bar: 1 of 4 spins with a range of
    // 0.2 to 0.8 gives 0.35.
    const float fill = Lerp(_energyMinMaxValues.x, _energyMinMaxValues.y,
                            InverseLerp(0, static_cast<float>(_maxSpins), static_cast<float>(value)));
    if (animated)
        _energyTween = Tweens::Value(_energyBar, fill, EnergyBarTime);
    else
        _energyBar->SetValue(fill);
    // The number is hidden when the most spins held is below two.
    _countSpinsText->SetText(_maxSpins < 2 ? "" : std::to_string(value));
}

void UILuckyWheelScreen::CheckSpinTime()
{
    _maxSpins = HeldSpins();
    // Opening the popup is what collects a due level reward: the true argument uses it up, and one
    // spin is added in exchange.
    if (CheckLevelReward(true))
        SetSpins(_spins + 1, true, true);

    // An ad is offered only when no spin is left, so exactly one of the spin button, the ad button
    // and the timer panel shows.
    const bool offersAd = !CanSpin() && IsAdReady();
    const bool offersButton = CanSpin() || offersAd;
    _rotateButton->Owner()->SetActive(CanSpin());
    _playRewardButton->Owner()->SetActive(offersAd);
    _rotateButtonRectTransform->SetActive(offersButton);
    _rotateButtonAnimator->SetEnabled(offersButton);
    _timerPanel->SetActive(!offersButton);

    const int levels = RemoteConfigValues::levels_for_daily_reward();
    const int completed = CurrentCompletedLevel();
    // With 5 levels needed and 2 won it shows 3. Once the count reaches the goal it shows the full
    // 5 again, never zero or less.
    _dailyRewardDescriptionText->SetParameter("COUNT", levels > completed ? levels - completed : levels);
}

bool UILuckyWheelScreen::IsAdReady()
{
    if (!_luckyWheelItems)
        return false;
    // Any kind of ad other than these two counts as not ready.
    if (_luckyWheelItems->EnergyAdsType == EAdsType::INTERSTITIAL)
        return AdsManager::IsReadyInterstitialAd(Placement);
    return _luckyWheelItems->EnergyAdsType == EAdsType::REWARDED_VIDEO && AdsManager::IsReadyRewardedAd(Placement);
}

void UILuckyWheelScreen::OnRotateClick()
{
    if (!IsIdle() || HeldSpins() <= 0)
        return;
    ButtonFeedback::Light(EScreenId::LuckyWheel, EButtonId::Rotate);
    // The spin is taken only after the wheel has found a winner, so a draw in which no slot can
    // win costs nothing.
    if (Spin(true, SpinTurns))
        SetSpins(_spins - 1, true, true);
}

void UILuckyWheelScreen::OnPlayAdsClick()
{
    if (!IsIdle() || !IsAdReady())
        return;
    // Kept in the callback, so the result is tracked under the kind of ad that was started.
    const EAdsType type = _luckyWheelItems->EnergyAdsType;
    ButtonFeedback::Light(EScreenId::LuckyWheel, EButtonId::Ads);
    AnalyticsController::TrackDailyRewardAdsShown(type, EAnalyticsFlags::AppMetrica);
    const Ads::AdsCallback onResult = Guarded(this, [this, type](EAdsShownResult result) { OnAdResult(type, result); });
    if (type == EAdsType::INTERSTITIAL)
        AdsManager::ShowInterstitial(Placement, onResult);
    else
        AdsManager::ShowRewardedVideo(Placement, onResult);
}

void UILuckyWheelScreen::OnAdResult(EAdsType type, EAdsShownResult result)
{
    AnalyticsController::TrackDailyRewardAdsComplete(type, result,
                                                     EAnalyticsFlags::AppMetrica | EAnalyticsFlags::Facebook);
    if (result == EAdsShownResult::Shown)
    {
        // The ad's spin is first added to the inventory and then used by the same path as a click.
        // If the wheel can't start, the player keeps it.
        SetSpins(_spins + 1, true, true);
        OnRotateClick();
    }
    CheckSpinTime();
}

bool UILuckyWheelScreen::Spin(bool forward, int turns)
{
    // Remembered so that a Respin can turn the other way.
    _forward = forward;
    const AnimationCurve& curve = _rotationCurves.at(Random::Range(0, Count(_rotationCurves)));
    // OnDropItem runs during this call, while the winner is drawn; OnFinishRotate runs later, when
    // the rotor stops.
    _rotating = _wheel->DoWheel(curve, forward, turns, std::bind_front(&UILuckyWheelScreen::OnDropItem, this),
                                std::bind_front(&UILuckyWheelScreen::OnFinishRotate, this));
    if (!_rotating)
        return false;
    _rotateButtonAnimator->SetEnabled(false);
    GameEventsManager::LogActionHandler(EGameAction::RewardWheelSpin);
    return true;
}

// Acts as the wheel's veto. Returning true has lasting effects, such as crediting coins or using
// up a type, so the draw must end at the first true, as Walk does.
bool UILuckyWheelScreen::OnDropItem(DailyRewardItemUI& slot, LuckyWheelItemModel& item)
{
    const Prize type = slot.Type();
    // A forced type wins alone if it is among the accepted ones, and skips MayWin. None is never
    // accepted, so without a forced type the usual rules apply.
    const bool wins = Contains(_acceptedRewards, ForceDailyItem()) ? type == ForceDailyItem() : MayWin(type, item);
    // Coins are credited at the draw; the counter follows when the wheel has stopped.
    if (wins && type == Prize::Gold)
        ApplicationController::PlayerDataManager()->ChangeCoinsCount(std::max(item.Count(), 0), false, false,
                                                                     ERewardsReason::GAME_LUCKY_WHEEL_COINS);
    Log::Info("DailyRewardUI -> OnDropItem -> type = {} result = {}", type, wins ? "True" : "False");
    return wins;
}

bool UILuckyWheelScreen::MayWin(Prize type, const LuckyWheelItemModel& item)
{
    // Winning either one uses up an entry of both. Word is looked for first, so that a missing
    // Word doesn't cost the Letter entry when the slot is refused.
    if (type == Prize::Letter || type == Prize::Word)
        return Contains(_acceptedRewards, Prize::Word) && RemoveOne(_acceptedRewards, Prize::Letter) &&
               RemoveOne(_acceptedRewards, Prize::Word);
    if (type != Prize::CasperHint)
        return Contains(_acceptedRewards, type);
    const LevelItem* level = ApplicationController::SimpleLevelsManager()->CurrentLevel();
    // With a MinLevel of "2_1", a level that compares lower is refused and 2_1 itself passes. An
    // empty MinLevel or a missing level sets no limit.
    const bool isTooEarly = level && !item.MinLevel.empty() && LevelItemExtensions::CompareTo(level, item.MinLevel) < 0;
    // The level is tested first, so a refusal doesn't use up the helper.
    return !isTooEarly && RemoveOne(_acceptedRewards, type);
}

void UILuckyWheelScreen::OnFinishRotate(DailyRewardItemUI& slot, const LuckyWheelItemPtr& item)
{
    constexpr int MostSpinsWon = 1000;
    const int count = item->Count();
    // Each prize has to end here, in another spin or in closing the popup; otherwise _rotating
    // stays set.
    const Action goOn = [this] { CheckSpinsAfterRotate(); };
    switch (slot.Type())
    {
    case Prize::Gold: return WinCoins(slot, item);
    case Prize::Energy:
        SoundManager::PlaySound(ESound::wheel_flask);
        // A prize text of "5000" adds 1000 spins and a negative one none. The present _spins is
        // read when the callback runs, so the spin already paid for stays deducted.
        return PlayPrizeAnimation(
            *item, [this, spins = Clamp(count, 0, MostSpinsWon)] { SetSpins(_spins + spins, true, true); }, goOn);
    case Prize::Respin:
        SoundManager::PlaySound(ESound::wheel_respin);
        // No follow-up callback is passed, because Respin itself starts the next turn or ends the
        // spin.
        return PlayPrizeAnimation(
            *item, [this] { Respin(); }, nullptr);
    case Prize::Letter:
    case Prize::Word:
        // Queued rather than run now, so the hint plays on the board after the popup has closed.
        _hideActions.push_back(
            [hint = slot.Type() == Prize::Letter ? EInventoryItem::LETTER_NEXT_ALL_CELLS : EInventoryItem::WORD_RANDOM]
            { InventoryItemsExecutor::Execute(hint, false); });
        return Hide(true, false);
    case Prize::Chest: return WinChest(*item);
    case Prize::CasperHint: return WinHelper(slot, count);
    case Prize::SpecialLive:
        return PlayPrizeAnimation(
            *item, [count] { Grant(EInventoryItem::SPECIAL_LIFE, count); }, goOn);
    default: return goOn();
    }
}

void UILuckyWheelScreen::WinCoins(DailyRewardItemUI& slot, const LuckyWheelItemPtr& item)
{
    const int count = item->Count();
    SoundManager::PlaySound(count == 0   ? ESound::wheel_0coin
                            : count == 1 ? ESound::wheel_1coin
                                         : ESound::wheel_manycoins);
    dynamic_cast<DailyRewardGoldItemUI&>(slot).PlayReward();

    // The captured pointer keeps the item alive until the animation calls back. With steps 5, 10
    // and 25, a win of 5 moves the item on to 10, and at 25 it stays. The coins were credited at
    // the draw, before this change of step, so the player gets the amount that was on the slot.
    const auto handOver = [this, item]
    {
        if (const auto topBar = Screens::TopBarUIManager::Instance())
            topBar->UpdateCoinsCount();
        if (!item->CanUpgrade())
            return;
        item->Upgrade();
        _wheel->ShowUpgrade(item);
    };
    PlayPrizeAnimation(*item, handOver, [this] { CheckSpinsAfterRotate(); });
}

void UILuckyWheelScreen::WinChest(const LuckyWheelItemModel& item)
{
    const auto row = BalanceConfigs::Instance()->GetReward(item.Reward(), false, true);
    // An unknown reward id gives the spin back instead of leaving the player with nothing.
    if (!row)
    {
        Log::Error("UILuckyWheelScreen -> OnFinishRotate -> there is no reward '{}'", item.Reward());
        SetSpins(_spins + 1, true, true);
        return CheckSpinsAfterRotate();
    }
    // The reward is added before the chest popup loads. The spin itself ends only at OnOpenFinish,
    // so _rotating stays set while the chest is open.
    RewardsController::AddReward(row, ERewardsReason::GAME_LUCKY_WHEEL_CHEST, false, true, true);
    AnalyticsController::TrackChestOpening(EScreenId::LuckyWheel, row->UID(), EAnalyticsFlags::AppMetrica);

    const auto popup = UIChestOpenScreen::Instance()->Load();
    popup->Show(row, ERewardsReason::NONE, true, false);
    popup->OnChestOpen([] { ApplicationController::PlayerDataManager()->OnChangeCoins(true); });
    popup->OnOpenFinish(Guarded(this, [this] { CheckSpinsAfterRotate(); }));
}

void UILuckyWheelScreen::WinHelper(DailyRewardItemUI& slot, int seconds)
{
    // The picture in the slot plays the win itself. The hint is granted at the clip's "invoke"
    // event and the popup closes at "finish"; the item's count is passed on as seconds.
    auto* view = dynamic_cast<DailyRewardDynamicItemUI&>(slot).GetTemplateItem<DailyRewardAnimItemUI>();
    Ref(view)->Play([seconds] { Grant(EInventoryItem::CASPER_HINT, seconds); }, [this] { Hide(true, false); });
}

void UILuckyWheelScreen::Respin()
{
    // Turns against the previous direction and takes no spin from the inventory. If no slot can
    // win, the spin ends here.
    if (!Spin(!_forward, RespinTurns))
        CheckSpinsAfterRotate();
}

void UILuckyWheelScreen::PlayPrizeAnimation(const LuckyWheelItemModel& item, Action invokeCallback, Action nextCallback)
{
    // A type with no bound animation gives an empty entry, and both callbacks then run at once in
    // the same order, so the prize is still handed over.
    if (const auto animation = _animationItems[item.Type])
        return animation->Play(item, std::move(invokeCallback), std::move(nextCallback), nullptr);
    Invoke(std::move(invokeCallback));
    Invoke(std::move(nextCallback));
}

void UILuckyWheelScreen::CheckSpinsAfterRotate()
{
    _rotating = false;
    // The daily wait counts from the end of the latest spin, not from the showing of the popup.
    SetLastSpinTime(Clock::UtcNow());
    if (!CanSpin())
        CheckSpinTime();
}
} // namespace VELKO::Rewards
