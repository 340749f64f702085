#pragma once

#include "engine/Engine.h"
#include "story/cards/SelectorCard.h"

namespace VELKO::Story
{
/// What the clothes and sticker screens share: a present box that throws out cards, of which one is picked.
/// The box's animator has the state "Closed" and the trigger "open", and raises "card_0", "card_1", ... and "open".
class CardTable : public Component
{
public:
    /// Nothing is selected or picked, and no button shows.
    void Reset();
    /// Fades in between two pauses, calls back and opens the box.
    void Open(float pause, Action opened);
    void Throw(int index, bool open);
    /// Refuses while the box plays and after the pick.
    bool Select(SelectorCard* card);
    SelectorCard* Selected() const { return _selected; }
    /// True only once per showing, and only with a card selected.
    bool TryPick();
    bool IsPicked() const { return _isPicked; }
    /// A copy of the selected card takes its place and flies into the top bar's diary.
    void FlyToDiary(Action arrived);
    /// Sends the other cards away and fades the box out; with `wholeTable` the cards fade too.
    void ClearAfterPick(bool wholeTable);
    /// Fades the table and then the backdrop, each in `time`.
    void Close(float time, Action closed);
    void SwitchOff();

    const std::vector<Ref<SelectorCard>>& Cards() const { return _cards; }
    Ref<Button> PickButton() const { return _pickButton; }
    Ref<Button> AdsButton() const { return _adsButton; }
    void ShowButtons(bool pick, bool ads);
    void SetButtonsInteractable(bool interactable) { _buttonsGroup->SetInteractable(interactable); }

    /// The box is ready to throw the card of this index.
    Event<int> onThrow;

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    Sequence RestartSequence();
    void DestroyFlyingCard();
    void OnBoxAnimatorEventHandler(const std::string& text);

    Ref<CanvasGroup> _mainGroup;
    Ref<Image> _fadeImage;
    Ref<CanvasGroup> _buttonsGroup;
    Ref<Button> _pickButton;
    Ref<Button> _adsButton;
    Ref<CanvasGroup> _cardsGroup;
    std::vector<Ref<SelectorCard>> _cards;
    std::vector<Ref<GameObject>> _cardPoints;
    Ref<GameObject> _boxPosition;
    Ref<GameObject> _hidePoint;
    Ref<Animator> _boxAnimator;
    std::vector<Ref<ParticleSystem>> _particles;
    std::vector<Ref<GameObject>> _disableOnClose;

    Ref<SelectorCard> _selected;
    Ref<SelectorCard> _flyingCard;
    bool _isPicked = false;
    Sequence _sequence;
};
} // namespace VELKO::Story
