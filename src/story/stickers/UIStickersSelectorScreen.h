#pragma once

#include "engine/Engine.h"
#include "foundation/screens/IResourcesScreen.h"
#include "foundation/vocabulary/EAdsShownResult.h"
#include "foundation/vocabulary/EStickersType.h"

namespace VELKO::Story
{
class CardTable;
class UIStickerItem;

/// Three cards, face down, after a level. An ad turns one, and the player keeps the sticker or the coins on it.
class UIStickersSelectorScreen : public Screens::IResourcesScreen<UIStickersSelectorScreen>
{
public:
    /// The callback runs when the screen starts to close.
    void Show(Action continueCallback = {});
    void Show(bool animated, bool force) override { IResourcesScreen::Show(animated, force); }
    /// Fades the screen out without going on.
    void HideScreenAnim();

    void Start() override;

private:
    void BindScreen(Fields& fields) override;
    void OnBeforeShow() override;
    void OnAfterHide() override;

    UIStickerItem* Card(int index) const;
    UIStickerItem* SelectedCard() const;
    void InitializeStickersSelector();
    Task PromptIdlePlayer();
    void OnStickerSelect(UIStickerItem* card);
    void OnPlayAdsClick();
    void OnAdsResult(UIStickerItem* card, EAdsShownResult result);
    void OnPickClick();
    void ChooseCard(UIStickerItem* card);
    void OnCardArrived();
    void HideSkipButton();
    void HideScreen();

    Ref<CardTable> _table;
    Ref<Button> _continueButton;
    Ref<Button> _skipButton;
    Ref<Button> _closeButton;

    std::deque<EStickersType> _drawnCards;
    bool _adCompleted = false;
    /// An ad was asked for and has neither come on the screen nor answered.
    bool _waitsForAd = false;
    DateTime _showTime;
    TaskHandle _prompts;
    Action _continueCallback;
};
} // namespace VELKO::Story
