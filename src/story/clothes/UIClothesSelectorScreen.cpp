/*
 * Lets the player choose one of the offered clothes variants and hands the choice to
 * ClothesController. OnBeforeShow deals the variants onto the table's cards and opens the table;
 * from then on the table's callbacks drive everything. Selecting a card decides between the pick
 * and ads buttons, a watched ad turns the card, and OnCloseClick commits the pick. ChooseCard then
 * sends the card to the diary, and the screen closes when that flight reports back. The screen
 * state runs from OPENING through OPEN to CLOSE, and a pick is accepted only in OPEN.
 */
#include "story/clothes/UIClothesSelectorScreen.h"

#include "app/sound/SoundManager.h"
#include "app/tutorial/TutorialData.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "foundation/ui/ButtonFeedback.h"
#include "modes/events/SpecialParisModeController.h"
#include "monetization/ads/AdsManager.h"
#include "screens/messages/UIMessagesScreen.h"
#include "services/analytics/AnalyticsController.h"
#include "story/cards/CardTable.h"
#include "story/clothes/ClothesController.h"
#include "story/clothes/UIClothesSelectorItem.h"
#include "story/diary/DiaryUI.h"
#include "story/narrative/NarrativeController.h"

namespace VELKO::Story
{
using namespace App;
using Screens::EScreenState;
using Services::AnalyticsController;

REGISTER_COMPONENT(UIClothesSelectorScreen);

namespace
{
constexpr auto Window = EScreenId::ClothesSelector;
constexpr auto Placement = EAdsPlacement::rewarded_clothes_select;
constexpr float OpeningPause = 1;
constexpr float HideTime = 0.5f;
} // namespace

void UIClothesSelectorScreen::BindScreen(Fields& fields)
{
    fields.Required("table", _table);
}

void UIClothesSelectorScreen::Start()
{
    _table->PickButton()->onClick.Add(this, &UIClothesSelectorScreen::OnPickClick);
    _table->AdsButton()->onClick.Add(this, &UIClothesSelectorScreen::OnPlayAdsClick);
    _table->onThrow.Add(this, &UIClothesSelectorScreen::OnThrow);
}

void UIClothesSelectorScreen::Show(bool animated, bool force)
{
    if (ClothesController::Instance()->HasClothesForSelector())
        IResourcesScreen::Show(animated, force);
}

void UIClothesSelectorScreen::OnBeforeShow()
{
    IResourcesScreen::OnBeforeShow();
    _table->Reset();
    // OnThrow reads the count and the models set here, so the cards are dealt before the table
    // opens.
    InitializeClothesSelector();
    GameEventsManager::LogActionHandler(EGameAction::Popup_Enable);
    GameEventsManager::LogActionHandler(EGameAction::ClothesSelect_Open);
    AnalyticsController::TrackWindowShow(Window);
    _showTime = Clock::UtcNow();
    SetScreenState(EScreenState::OPENING);
    // Until the table reports back the state stays OPENING, and both OnPickClick and OnCloseClick
    // return early.
    _table->Open(OpeningPause, [this] { SetScreenState(EScreenState::OPEN); });
}

void UIClothesSelectorScreen::OnAfterHide()
{
    if (_showEvent)
    {
        AnalyticsController::TrackWindowHide(Window, _showTime);
        GameEventsManager::LogActionHandler(EGameAction::Popup_Disable);
        GameEventsManager::LogActionHandler(EGameAction::ClothesSelect_Close);
    }
    IResourcesScreen::OnAfterHide();
    _table->SwitchOff();
    SetScreenState(EScreenState::CLOSE);
}

// There is no range check: the index must be below the number of cards on the table.
UIClothesSelectorItem* UIClothesSelectorScreen::Card(int index) const
{
    return _table->Cards()[index]->GetComponent<UIClothesSelectorItem>();
}

UIClothesSelectorItem* UIClothesSelectorScreen::SelectedCard() const
{
    // Gives null when nothing is selected, since a dynamic_cast of null is null.
    return dynamic_cast<UIClothesSelectorItem*>(_table->Selected());
}

void UIClothesSelectorScreen::InitializeClothesSelector()
{
    const std::vector<ClothesModel> variants = ClothesController::Instance()->GetClothesForSelector();
    // With 2 variants and 3 cards this is 2, and the third card is switched off below; with 4
    // variants and 3 cards it is 3, and the last variant is not offered.
    _dealtCards = std::min(Count(variants), Count(_table->Cards()));
    for (int i = 0; i < Count(_table->Cards()); ++i)
    {
        UIClothesSelectorItem* card = Card(i);
        if (i < _dealtCards)
            card->Initialize(variants[i], [this, card] { OnClothesSelect(card); });
        else
            card->Owner()->SetActive(false);
    }
}

void UIClothesSelectorScreen::OnThrow(int index)
{
    // With 2 dealt cards index 2 is ignored, because that card got no variant in this deal.
    if (index >= 0 && index < _dealtCards)
        _table->Throw(index, !Card(index)->ClothesItem().ads);
}

void UIClothesSelectorScreen::OnClothesSelect(UIClothesSelectorItem* card)
{
    if (!_table->Select(card))
        return;
    // A closed card asks for an ad only while one is ready. Without one it gets the same buttons
    // as an open card, so the player can still go on. One of the two flags passed on is always the
    // opposite of the other.
    const bool needsAd = !card->IsOpen() && Ads::AdsManager::IsReadyRewardedAd(Placement);
    _table->ShowButtons(!needsAd, needsAd);
}

void UIClothesSelectorScreen::OnPlayAdsClick()
{
    // Asked again because the ad that was ready at selection may be gone by the time of the click.
    if (_table->IsPicked() || !Ads::AdsManager::IsReadyRewardedAd(Placement))
        return;
    ButtonFeedback::Light(Window, EButtonId::Ads);
    _table->SetButtonsInteractable(false);
    // The card is captured at the click, so the reward goes to the card the ad was started for.
    // The buttons come back for every result, but only a shown ad turns the card.
    const auto watched = [this, card = SelectedCard()](EAdsShownResult result)
    {
        _table->SetButtonsInteractable(true);
        if (result != EAdsShownResult::Shown)
            return;
        card->Rotate(true);
        OnClothesSelect(card);
    };
    Ads::AdsManager::ShowRewardedVideo(Placement, Guarded(this, watched));
}

void UIClothesSelectorScreen::OnPickClick()
{
    // Checked before the feedback, so a click that cannot pick anything gives none.
    if (ScreenState() != EScreenState::OPEN || !_table->Selected() || _table->IsPicked())
        return;
    ButtonFeedback::Light();
    OnCloseClick();
}

void UIClothesSelectorScreen::OnCloseClick()
{
    // TryPick comes last, so it is not tried while the table is still opening or already closed.
    if (ScreenState() != EScreenState::OPEN || !_table->TryPick())
        return;
    AnalyticsController::TrackButtonClick(Window, EButtonId::Close);
    // The choice is handed over before ChooseCard asks IsComplete, so that the answer can take
    // this pick into account.
    ClothesController::Instance()->ClothesSelect(SelectedCard()->ClothesItem(), true);
    ChooseCard();
}

void UIClothesSelectorScreen::ChooseCard()
{
    // Read once and captured, so the clearing of the table and the end of the flight act on the
    // same answer.
    const bool completed = ClothesController::Instance()->IsComplete();
    _table->FlyToDiary(
        [this, completed]
        {
            GameEventsManager::LogActionHandler(EGameAction::Diary_GetItem);
            if (completed)
                return ShowCompleteAfterFlying();
            HideScreen();
            CheckFirstItemTutor();
        });
    _table->ClearAfterPick(completed);
}

void UIClothesSelectorScreen::ShowCompleteAfterFlying()
{
    // Closing and the check for special levels are kept in one action, so both happen in the same
    // order with or without the message.
    const Action finish = Guarded(this,
                                  [this]
                                  {
                                      HideScreen();
                                      Modes::SpecialParisModeController::CheckUnlockSpecialLevels();
                                  });
    // Without the message nothing else would ever close the screen.
    const auto messages = Screens::UIMessagesScreen::Instance();
    if (!messages || !messages->CheckAndShowEmotionMessage(Screens::EMessageItem::CLOTHES_COMPLETE, finish))
        finish();
}

void UIClothesSelectorScreen::CheckFirstItemTutor()
{
    // The step is finished before the narrative is shown, so the offer to open the diary comes
    // once, whatever the answer.
    if (TutorialData::IsDoneTutorialStep(ETutorialStep::Clothes_GetFirstItem))
        return;
    TutorialData::FinishTutorialStep(ETutorialStep::Clothes_GetFirstItem);
    NarrativeController::ShowClothesGetFirstItem(
        [](ENarrativeAnswer answer)
        {
            if (answer == ENarrativeAnswer::YES)
                DiaryUI::Instance()->Show();
        });
}

void UIClothesSelectorScreen::HideScreen()
{
    SoundManager::PlaySound(ESound::popup_disappear);
    // Hide waits for the table's closing callback, so OnAfterHide does not switch the table off in
    // the middle of its closing.
    _table->Close(HideTime, [this] { Hide(); });
}
} // namespace VELKO::Story
