/*
 * Slides a countdown button in and out during a level and opens the offer when it is pressed. The
 * base class owns the movement and the timer, while the two derived panels say which offer is
 * meant and which events show or hide it. Most events end in CheckActive, which leads to ShowPanel
 * or HidePanel and from there to MoveTo. The flag _canShow is set from the level's type in
 * OnCreate and is part of IsActive in both panels, so it must be known before an event asks.
 */
#include "monetization/offers/UISpecialOfferTopTimerPanel.h"

#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "board/bonuses/UITopBarTempBoosterEasyMode.h"
#include "foundation/state/GameStateController.h"
#include "foundation/tasks/CoroutineExecutor.h"
#include "foundation/timers/BaseUITimerText.h"
#include "foundation/ui/ButtonFeedback.h"
#include "levels/managers/LevelsManager.h"
#include "monetization/offers/UISpecialOffer1Screen.h"
#include "monetization/offers/UISpecialOfferStarterKitScreen.h"
#include "monetization/shop/ShopDataConfigs.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "screens/top_bar/TopBarUIManager.h"

namespace VELKO::Shop
{
using namespace App;
using Board::UITopBarTempBoosterEasyMode;
using Levels::ELocationType;
using Screens::EScreenState;
using Screens::TopBarUIManager;
using StarterKit = UISpecialOfferStarterKitScreen;

REGISTER_COMPONENT(UISpecialOffer1TopTimerPanel);
REGISTER_COMPONENT(UISpecialOfferStarterKitTopTimerPanel);

namespace
{
// How long the player must leave the game alone before DelayedCheck goes on.
constexpr int QuietSeconds = 60;

// True only in a running, unpaused game with no letters selected. Without a level controller the
// answer is false.
bool IsPlayerIdle()
{
    const auto level = Words::SelectorLettersController::Instance();
    return !GameStateController::Instance()->IsLetterSelect && level && level->IsGame() &&
           !level->HaveSelectedLetters() && !level->IsPaused();
}
} // namespace

void UISpecialOfferTopTimerPanel::Bind(Fields& fields)
{
    fields.Required("panel", _rootObject);
    fields.Required("showPosition", _showPosition);
    fields.Required("hidePosition", _hidePosition);
    fields.Optional("animDelay", _animDelay);
    fields.Optional("animSpeed", _animSpeed);
    fields.Required("button", _button);
    fields.Required("timerText", _timerText);
}

void UISpecialOfferTopTimerPanel::OnCreate()
{
    // The panel counts as shown at first, so this call really moves it to the hidden position and
    // turns it off. It comes before the test of the level type, so that the panel is also hidden
    // where it is never used.
    HidePanel(false);
    const auto* levels = ApplicationController::CurrentLevelsManager();
    const ELocationType type = levels && levels->CurrentLevel() ? levels->CurrentLocationType() : ELocationType::None;
    // Without a current level the type is None. The panel then gets neither clicks nor game events
    // and stays hidden.
    _canShow = type == ELocationType::Simple || type == ELocationType::FreeGame;
    if (!_canShow)
        return;
    _button->onClick.Add(this, &UISpecialOfferTopTimerPanel::OnButtonClick);
    GameEventsManager::onHappenedSceneAction.Add(this, &UISpecialOfferTopTimerPanel::OnGameEventHandler);
}

void UISpecialOfferTopTimerPanel::ShowPanel(bool animated)
{
    if (!IsActive())
        return;
    // The object is turned on first, so that the countdown and the slide work on a visible panel.
    _rootObject->SetActive(true);
    CheckTimer(true);
    MoveTo(animated, true, nullptr);
}

void UISpecialOfferTopTimerPanel::HidePanel(bool animated)
{
    // The timer stops and the object is turned off only in the callback, so an animated panel
    // keeps its countdown until it has left the view.
    MoveTo(animated, false,
           [this]
           {
               _timerText->StopTimer();
               _rootObject->SetActive(false);
           });
}

void UISpecialOfferTopTimerPanel::OnButtonClick()
{
    ButtonFeedback::Light();
    // The window may have closed while the panel was still sliding out, so a late press opens
    // nothing.
    if (IsActive())
        ShowOffer();
}

void UISpecialOfferTopTimerPanel::CheckTimer(bool animated)
{
    // When the time runs out the panel hides itself, with a slide if ShowPanel started the timer
    // and at once if OnEnable did.
    if (IsActive())
        _timerText->StartTimer(GetAlarmTime(), false, [this, animated] { HidePanel(animated); });
}

void UISpecialOfferTopTimerPanel::MoveTo(bool animated, bool showPosition, Action callback)
{
    // A request for the side the panel already has moves nothing and goes straight to the
    // callback. Otherwise the running slide is killed first, so that two slides never pull at the
    // panel together. With no animation, or a speed of 0, the panel jumps and the callback follows
    // at once.
    if (std::exchange(_lastPositionIsShow, showPosition) != showPosition)
    {
        const Vec2 position = showPosition ? _showPosition : _hidePosition;
        _slide.Kill();
        if (animated && _animSpeed > 0)
        {
            _slide = Tweens::AnchorPos(_rootObject, position, _animSpeed).OnComplete(std::move(callback));
            return;
        }
        _rootObject->SetAnchoredPosition(position);
    }
    Invoke(std::move(callback));
}

void UISpecialOffer1TopTimerPanel::Start()
{
    // Looked up once. An id that the catalogue doesn't hold falls back to special_offer_1.
    _purchaseItem =
        ShopDataConfigs::ItemIdOf(RemoteConfigValues::special_offer_1_id(), EInAppPurchaseItem::special_offer_1);
}

bool UISpecialOffer1TopTimerPanel::IsActive() const
{
    return _canShow && UISpecialOffer1Screen::IsActive();
}

DateTime UISpecialOffer1TopTimerPanel::GetAlarmTime() const
{
    return UISpecialOffer1Screen::PauseTime();
}

void UISpecialOffer1TopTimerPanel::ShowOffer()
{
    UISpecialOffer1Screen::Instance()->Show(_purchaseItem);
}

void UISpecialOffer1TopTimerPanel::OnGameEventHandler(EGameAction action, const ActionData&)
{
    if (action == EGameAction::LevelStart || action == EGameAction::LocationEnable)
        CheckActive();
    else if (action == EGameAction::LocationDisable)
        HidePanel(false);
}

void UISpecialOffer1TopTimerPanel::CheckActive()
{
    // The panel slides in, but disappears without a slide when the offer is over.
    if (IsActive())
        ShowPanel(true);
    else
        HidePanel(false);
}

void UISpecialOfferStarterKitTopTimerPanel::Start()
{
    _purchaseItem = ShopDataConfigs::ItemIdOf(RemoteConfigValues::special_offer_starter_kit_id(),
                                              EInAppPurchaseItem::special_offer_starter_kit);
    // The easy mode panel may be absent, in which case CheckActive treats it as closed. Nothing is
    // subscribed in levels where the panel can't show.
    if (const auto easyMode = UITopBarTempBoosterEasyMode::Instance(); easyMode && _canShow)
        easyMode->onChangeScreenState.Add(this, &UISpecialOfferStarterKitTopTimerPanel::OnChangeEasyProgressState);
    if (_canShow)
        TopBarUIManager::onShowShopChestsBubble.Add(this, &UISpecialOfferStarterKitTopTimerPanel::OnShopChestsBubble);
}

bool UISpecialOfferStarterKitTopTimerPanel::IsActive() const
{
    return _canShow && StarterKit::IsActive();
}

DateTime UISpecialOfferStarterKitTopTimerPanel::GetAlarmTime() const
{
    return StarterKit::AlarmTime();
}

void UISpecialOfferStarterKitTopTimerPanel::ShowOffer()
{
    StarterKit::Instance()->Show(true, false);
}

void UISpecialOfferStarterKitTopTimerPanel::OnGameEventHandler(EGameAction action, const ActionData&)
{
    switch (action)
    {
    // The check waits for _animDelay, so the panel doesn't slide in at the very start of the
    // level.
    case EGameAction::LevelStart: CoroutineExecutor::Perform([this] { CheckActive(); }, _animDelay, this); return;
    case EGameAction::LevelEnd: return OnLevelEnd();
    case EGameAction::Word_Solve:
    case EGameAction::Word_Solve_ByHint:
    case EGameAction::Word_Splash:
    case EGameAction::Word_Extra:
    case EGameAction::Hint: return OnGameAction();
    default: return;
    }
}

void UISpecialOfferStarterKitTopTimerPanel::CheckActive()
{
    const auto easyMode = UITopBarTempBoosterEasyMode::Instance();
    if (IsActive())
        OnChangeEasyProgressState(easyMode ? easyMode->ScreenState() : EScreenState::CLOSE);
    else
        HidePanel(false);
}

void UISpecialOfferStarterKitTopTimerPanel::OnLevelEnd()
{
    // Clearing _canShow makes IsActive false, so later events can't bring the panel back after the
    // level. HidePanel doesn't ask IsActive and can still slide it out.
    if (!StarterKit::IsActive())
        return;
    _canShow = false;
    HidePanel(true);
}

void UISpecialOfferStarterKitTopTimerPanel::OnGameAction()
{
    if (!IsActive())
        return;
    if (!StarterKit::NeedShow())
        _delayedCheck.Stop();
    // A check that is already running isn't restarted: it reads this new deadline when its present
    // wait ends.
    _delayShowDateTime = Clock::Now().AddSeconds(QuietSeconds);
    if (!_delayedCheck)
        _delayedCheck = CoroutineExecutor::LocalExecute(DelayedCheck(), this);
}

Task UISpecialOfferStarterKitTopTimerPanel::DelayedCheck()
{
    // Waits until the deadline stops moving. If the check starts at second 0 and an action at
    // second 40 moves the deadline to 100, the first wait ends at 60, finds 40 seconds left and
    // waits again until 100. Fractions are cut off, so a rest of 0.4 seconds counts as over.
    for (double seconds = QuietSeconds; seconds > 0;
         seconds = std::trunc((_delayShowDateTime - Clock::Now()).TotalSeconds()))
        co_await WaitForSeconds(seconds);

    // The window starts even if the player is busy at this moment. Then the screen stays closed,
    // and CheckActive below brings in only the small panel.
    if (!StarterKit::IsActive() && StarterKit::NeedShow())
    {
        StarterKit::Activate();
        if (IsPlayerIdle())
            ShowOffer();
    }
    CheckActive();
}

void UISpecialOfferStarterKitTopTimerPanel::OnChangeEasyProgressState(EScreenState screenState)
{
    if (!IsActive())
        return;
    // Both panels can't be in view together. While easy mode opens, this one slides out; if easy
    // mode is already open, it vanishes at once. When easy mode closes, it returns unless the
    // chests bubble is shown.
    if (screenState == EScreenState::CLOSE || screenState == EScreenState::CLOSING)
    {
        if (!TopBarUIManager::IsShopChestsBubbleShown())
            ShowPanel(true);
    }
    else if (screenState == EScreenState::OPEN || screenState == EScreenState::OPENING)
        HidePanel(screenState == EScreenState::OPENING);
}

void UISpecialOfferStarterKitTopTimerPanel::OnShopChestsBubble(bool shown)
{
    if (!IsActive())
        return;
    // After the bubble has gone, CheckActive looks at easy mode again, as that may have opened in
    // the meantime.
    if (shown)
        HidePanel(true);
    else
        CheckActive();
}
} // namespace VELKO::Shop
