/*
 * Runs one round of the sticker draw. OnBeforeShow clears what the last round left, draws a hand
 * and opens the table; once that is open, the idle prompts start. A watched ad lets OnAdsResult
 * give the selected card the next type from _drawnCards, and OnPickClick then passes that type to
 * StickersController. The closing buttons lead to HideScreen, which starts the fade and runs the
 * stored callback.
 */
#include "story/stickers/UIStickersSelectorScreen.h"

#include "foundation/helpers/CollectionExtensions.h"
#include "foundation/ui/ButtonFeedback.h"
#include "monetization/ads/AdsManager.h"
#include "screens/top_bar/TopBarUIManager.h"
#include "services/analytics/AnalyticsController.h"
#include "story/cards/CardTable.h"
#include "story/stickers/StickersController.h"
#include "story/stickers/UIStickerItem.h"

namespace VELKO::Story
{
using Ads::AdsManager;
using Screens::EScreenState;
using Services::AnalyticsController;

REGISTER_COMPONENT(UIStickersSelectorScreen);

namespace
{
constexpr auto Window = EScreenId::StickersSelector;
constexpr auto RewardedPlacement = EAdsPlacement::rewarded_sticker_select;
constexpr auto InterstitialPlacement = EAdsPlacement::interstitial_sticker_select;
constexpr float OpeningPause = 0.5f;
constexpr float AutoSelectDelay = 5;
// Counted from the opening like AutoSelectDelay, so the skip button comes 6 - 5 = 1 second after
// the automatic selection.
constexpr float SkipDelay = 6;
// Card indexes start at 0, so this is the second of the three.
constexpr int MiddleCard = 1;
constexpr float GrowTime = 0.3f;
constexpr float SkipShrinkTime = 0.1f;
constexpr float PickShrinkTime = 0.2f;
constexpr float HideTime = 0.2f;

void Grow(const Ref<Button>& button)
{
    GameObject* object = button->Owner();
    // Only a hidden button starts from nothing. One that is already showing goes on from its
    // present size, so a repeated call does not make it blink.
    if (!object->ActiveSelf())
        object->SetLocalScale(0);
    object->SetActive(true);
    Tweens::Scale(object, 1, GrowTime);
}

std::string_view Spelled(bool value)
{
    return value ? "True" : "False";
}
} // namespace

void UIStickersSelectorScreen::BindScreen(Fields& fields)
{
    fields.Required("table", _table);
    fields.Required("continueButton", _continueButton);
    fields.Required("skipButton", _skipButton);
    fields.Required("closeButton", _closeButton);
}

void UIStickersSelectorScreen::Start()
{
    _table->PickButton()->onClick.Add(this, &UIStickersSelectorScreen::OnPickClick);
    _table->AdsButton()->onClick.Add(this, &UIStickersSelectorScreen::OnPlayAdsClick);
    for (const auto& button : {_continueButton, _skipButton, _closeButton})
        button->onClick.Add(this, &UIStickersSelectorScreen::HideScreen);
    // The table only reports a throw, and the screen passes the index back to it to carry the
    // throw out.
    _table->onThrow.Add(this, [this](int index) { _table->Throw(index, false); });
    AdsManager::onAdOpening.Add(this,
                                [this](EAdsType)
                                {
                                    // Reported once the ad is on the screen: an accepted one may still fail to show.
                                    if (std::exchange(_waitsForAd, false))
                                        AnalyticsController::TrackStickersShowAds();
                                });
}

void UIStickersSelectorScreen::Show(Action continueCallback)
{
    // The wrapper hands the call to the screen it loads, so the callback is stored in the instance
    // whose buttons will run it.
    if (IsResourcesWrapper())
        return Load()->Show(std::move(continueCallback));
    Show(true, true);
    _continueCallback = std::move(continueCallback);
}

void UIStickersSelectorScreen::OnBeforeShow()
{
    IResourcesScreen::OnBeforeShow();
    // A prompt still waiting from an earlier round could otherwise select a card or bring up the
    // skip button in this one.
    _prompts.Stop();
    _table->Reset();
    _adCompleted = false;
    for (const auto& button : {_continueButton, _skipButton, _closeButton})
        button->Owner()->SetActive(false);
    // HideSkipButton may have switched it off in the last round. Its size needs no reset, because
    // Grow starts an inactive button from zero.
    _skipButton->SetInteractable(true);
    InitializeStickersSelector();

    GameEventsManager::LogActionHandler(EGameAction::Popup_Enable);
    GameEventsManager::LogActionHandler(EGameAction::StickersSelect_Open);
    AnalyticsController::TrackWindowShow(Window);
    _showTime = Clock::UtcNow();
    SetScreenState(EScreenState::OPENING);
    // The prompts start from the callback, so their delays count from the moment the table is open
    // and not from the call to Show.
    _table->Open(OpeningPause,
                 [this]
                 {
                     SetScreenState(EScreenState::OPEN);
                     _prompts = StartTask(PromptIdlePlayer());
                 });
}

void UIStickersSelectorScreen::OnAfterHide()
{
    _prompts.Stop();
    if (_showEvent)
    {
        AnalyticsController::TrackWindowHide(Window, _showTime);
        GameEventsManager::LogActionHandler(EGameAction::Popup_Disable);
        GameEventsManager::LogActionHandler(EGameAction::StickersSelect_Close);
    }
    IResourcesScreen::OnAfterHide();
    _table->SwitchOff();
    SetScreenState(EScreenState::CLOSE);
}

UIStickerItem* UIStickersSelectorScreen::Card(int index) const
{
    return _table->Cards()[index]->GetComponent<UIStickerItem>();
}

UIStickerItem* UIStickersSelectorScreen::SelectedCard() const
{
    return dynamic_cast<UIStickerItem*>(_table->Selected());
}

void UIStickersSelectorScreen::InitializeStickersSelector()
{
    const std::vector<EStickersType> hand = StickersController::Instance()->GenerateCards();
    // The hand is a queue that is not tied to positions: the first ad watched reveals its first
    // entry, whichever card was selected.
    _drawnCards.assign(hand.begin(), hand.end());
    for (int i = 0; i < Count(_table->Cards()); ++i)
        Card(i)->Initialize([this, i] { OnStickerSelect(Card(i)); });
}

Task UIStickersSelectorScreen::PromptIdlePlayer()
{
    co_await WaitForSeconds(AutoSelectDelay);
    // A choice the player has already made is left alone.
    if (!_table->Selected() && HasIndex(_table->Cards(), MiddleCard))
        OnStickerSelect(Card(MiddleCard));
    co_await WaitForSeconds(SkipDelay - AutoSelectDelay);
    // After a watched ad the way on is the continue button, so the skip button must not come up
    // late.
    if (!_adCompleted)
        Grow(_skipButton);
}

void UIStickersSelectorScreen::OnStickerSelect(UIStickerItem* card)
{
    // A refused selection leaves the buttons as they are.
    if (!_table->Select(card))
        return;
    const bool rewarded = AdsManager::IsReadyRewardedAd(RewardedPlacement);
    const bool interstitial = AdsManager::IsReadyInterstitialAd(InterstitialPlacement);
    // Either kind of ad is enough for a closed card. With only an interstitial ready, a closed
    // card gives true; an open card gives false whatever is ready, since it has nothing left to
    // reveal.
    const bool showAds = !card->IsOpen() && (rewarded || interstitial);
    Log::Info("Sticker select rewarded:{} inter:{} showadsButton:{}", Spelled(rewarded), Spelled(interstitial),
              Spelled(showAds));
    _table->ShowButtons(card->IsOpen(), showAds);
}

void UIStickersSelectorScreen::OnPlayAdsClick()
{
    // Readiness is asked again because it may have changed since the card was selected. A rewarded
    // ad is preferred, and the interstitial is the fallback.
    const bool rewarded = AdsManager::IsReadyRewardedAd(RewardedPlacement);
    if (_table->IsPicked() || !(rewarded || AdsManager::IsReadyInterstitialAd(InterstitialPlacement)))
        return;
    ButtonFeedback::Light(Window, EButtonId::Ads);
    _table->SetButtonsInteractable(false);
    // The card is taken at the click, so the answer goes to the card the ad was started for, even
    // if the selection is different by then.
    const auto watched =
        Guarded(this, [this, card = SelectedCard()](EAdsShownResult result) { OnAdsResult(card, result); });
    // Set before the ad is requested, so that an opening reported during the call is still
    // counted.
    _waitsForAd = true;
    if (rewarded)
        AdsManager::ShowRewardedVideo(RewardedPlacement, watched);
    else
        AdsManager::ShowInterstitial(InterstitialPlacement, watched);
}

void UIStickersSelectorScreen::OnAdsResult(UIStickerItem* card, EAdsShownResult result)
{
    // An ad that fails without opening must not leave the flag set, or the next ad opened
    // elsewhere would be reported as this screen's.
    _waitsForAd = false;
    _table->SetButtonsInteractable(true);
    // Without a full view the card stays closed and the hand untouched. The buttons work again for
    // another try, and the close button offers a way out.
    if (result != EAdsShownResult::Shown)
        return Grow(_closeButton);

    _adCompleted = true;
    // A watched ad always pays, even when the hand has run out.
    if (_drawnCards.empty())
        _drawnCards.push_back(EStickersType::coins);
    // The face is set before the turn starts, so the card does not turn over blank.
    card->InitializeOnOpenCard(_drawnCards.front());
    _drawnCards.pop_front();
    card->Rotate(true);
    // Selecting the card again works out its buttons anew, now that it has been turned.
    OnStickerSelect(card);
    HideSkipButton();
    AnalyticsController::AdditionalData().WatchedAdsForSticker = true;
}

void UIStickersSelectorScreen::OnPickClick()
{
    UIStickerItem* card = SelectedCard();
    // TryPick stands last because it takes up the pick: the checks before it end the condition
    // early, so a click on a closed card does not use it up.
    if (ScreenState() != EScreenState::OPEN || !card || !card->IsOpen() || !_table->TryPick())
        return;
    ButtonFeedback::Light();
    AnalyticsController::TrackStickersGet(card->StickerType());
    StickersController::Instance()->StickerSelect(card->StickerType());
    ChooseCard(card);
    Tweens::Scale(_table->PickButton()->Owner(), 0, PickShrinkTime);
}

void UIStickersSelectorScreen::ChooseCard(UIStickerItem* card)
{
    // A sticker arrives only when its flight ends. Coins count as arrived at once, even when there
    // is no top bar to animate them.
    if (card->StickerType() != EStickersType::coins)
        return _table->FlyToDiary([this] { OnCardArrived(); });
    if (const auto topBar = Screens::TopBarUIManager::Instance())
        topBar->EmitFlyingCoins(Canvas::ScreenPosition(card->Owner()), StickersController::CoinsCardReward);
    OnCardArrived();
}

void UIStickersSelectorScreen::OnCardArrived()
{
    GameEventsManager::LogActionHandler(EGameAction::Diary_GetItem);
    HideSkipButton();
    Grow(_continueButton);
}

void UIStickersSelectorScreen::HideSkipButton()
{
    // A Grow still running would pull the button back to full size against the shrinking.
    Tweens::Kill(_skipButton->Owner());
    Tweens::Scale(_skipButton->Owner(), 0, SkipShrinkTime);
    _skipButton->SetInteractable(false);
}

void UIStickersSelectorScreen::HideScreenAnim()
{
    // Stopped at the start of the fade, so no prompt touches the table while it closes.
    _prompts.Stop();
    _table->Close(HideTime, [this] { Hide(); });
}

void UIStickersSelectorScreen::HideScreen()
{
    ButtonFeedback::Light();
    HideScreenAnim();
    // The member is emptied before the call, so a second click during the fade runs nothing, and a
    // callback that shows this screen again can store a new one.
    Invoke(std::exchange(_continueCallback, nullptr));
}
} // namespace VELKO::Story
