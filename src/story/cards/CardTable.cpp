/*
 * Takes a table of cards from opening to closing with one box animator and one shared sequence.
 * Open fades the table in and triggers the box, whose animator events come back as onThrow, which
 * a listener can answer with Throw. Select accepts cards once the box's "open" event has switched
 * the animator off, and TryPick then locks the choice. Open leaves the selection and the pick flag
 * alone, so Reset has to clear them between showings.
 */
#include "story/cards/CardTable.h"

#include "app/sound/SoundManager.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "screens/top_bar/TopBarUIManager.h"

namespace VELKO::Story
{
REGISTER_COMPONENT(CardTable);

namespace
{
using Groups = CanvasGroupAdvancedMethods;
constexpr float BackdropAlpha = 0.7f;
constexpr float AppearTime = 0.3f;
constexpr float ClearTime = 0.5f;
/// How much faster the last particles play out after the pick.
constexpr float ParticlesHurry = 4;
constexpr std::string_view CardEvent = "card_";
} // namespace

void CardTable::Bind(Fields& fields)
{
    fields.Required("mainGroup", _mainGroup);
    fields.Required("fadeImage", _fadeImage);
    fields.Required("buttonsGroup", _buttonsGroup);
    fields.Required("pickButton", _pickButton);
    fields.Required("adsButton", _adsButton);
    fields.Required("cardsGroup", _cardsGroup);
    fields.Required("cards", _cards);
    fields.Required("cardPoints", _cardPoints);
    fields.Required("boxPosition", _boxPosition);
    fields.Required("hidePoint", _hidePoint);
    fields.Required("boxAnimator", _boxAnimator);
    fields.Optional("particles", _particles);
    fields.Optional("disableOnClose", _disableOnClose);
}

void CardTable::OnCreate()
{
    _boxAnimator->onEvent.Add(this, &CardTable::OnBoxAnimatorEventHandler);
}

void CardTable::Reset()
{
    _selected = nullptr;
    _isPicked = false;
    // Running tweens are killed before the values are set, or a fade or scale from the last
    // showing would go on changing them.
    Tweens::Kill(_buttonsGroup);
    Groups::Hide(_buttonsGroup, true);
    Groups::Show(_cardsGroup, true);
    ShowButtons(true, false);
    Tweens::Kill(_pickButton->Owner());
    _pickButton->Owner()->SetLocalScale(1);
    _pickButton->SetInteractable(false);
    for (const auto& particles : _particles)
    {
        particles->SetSimulationSpeed(1);
        particles->Play();
    }
}

void CardTable::Open(float pause, Action opened)
{
    App::SoundManager::PlaySound(App::ESound::popup_appear);
    for (const auto& card : _cards)
        card->ResetAnimations();
    // Removes a copy that FlyToDiary left behind when Close was not called in between.
    DestroyFlyingCard();
    // The "open" event and SwitchOff both leave the animator disabled, so it has to be enabled
    // before it can play.
    _boxAnimator->SetEnabled(true);
    _boxAnimator->Play("Closed");
    Groups::Hide(_mainGroup, true);
    _fadeImage->SetAlpha(0);
    _fadeImage->SetEnabled(true);
    // With a pause of 0.5 the steps add up to 0.5 + 0.3 + 0.5, so `opened` runs at 1.3, just
    // before the box is triggered.
    RestartSequence()
        .AppendInterval(pause)
        .AppendCallback([this] { Groups::SetInteractable(_mainGroup, true); })
        .Append(Tweens::Fade(_mainGroup, 1, AppearTime))
        .Join(Tweens::Fade(_fadeImage, BackdropAlpha, AppearTime))
        .AppendInterval(pause)
        .AppendCallback(std::move(opened))
        .AppendCallback([this] { _boxAnimator->SetTrigger("open"); });
}

void CardTable::OnBoxAnimatorEventHandler(const std::string& text)
{
    // Select reads the enabled animator as "the box is still playing", so this is what lets the
    // player choose. For the other events "card_2" is cut to "2" and raises onThrow(2); a tail
    // that is no number raises -1, which Throw ignores.
    if (text == "open")
        _boxAnimator->SetEnabled(false);
    else if (text.starts_with(CardEvent))
        onThrow(ParseInt(text.substr(CardEvent.size())).value_or(-1));
}

void CardTable::Throw(int index, bool open)
{
    if (HasIndex(_cards, index) && HasIndex(_cardPoints, index))
        _cards[index]->Play(_boxPosition, _cardPoints[index], open);
}

bool CardTable::Select(SelectorCard* card)
{
    if (_boxAnimator->IsEnabled() || _isPicked)
        return false;
    // The old card is released before the new one is raised, so choosing the same card twice
    // leaves it selected. The buttons fade in only for the first choice.
    if (_selected)
    {
        _selected->SetSelected(false);
    }
    else
    {
        Groups::Show(_buttonsGroup, AppearTime, true);
        for (const auto& other : _cards)
            other->SetHasSelected();
    }
    _selected = card;
    card->SetSelected(true);
    _pickButton->SetInteractable(true);
    return true;
}

void CardTable::ShowButtons(bool pick, bool ads)
{
    _pickButton->Owner()->SetActive(pick);
    _adsButton->Owner()->SetActive(ads);
}

bool CardTable::TryPick()
{
    // Without a selection the exchange is not evaluated, so a call that comes too early does not
    // use up the pick.
    return _selected && !std::exchange(_isPicked, true);
}

void CardTable::FlyToDiary(Action arrived)
{
    // Needs a selected card. The copy stays in _flyingCard until Open or Close destroys it.
    _flyingCard = _selected->Clone();
    _selected->Owner()->SetActive(false);
    const auto topBar = Screens::TopBarUIManager::Instance();
    _flyingCard->Hide(topBar ? topBar->DiaryTargetTransform() : _hidePoint.Get(), 0, true, std::move(arrived));
}

void CardTable::ClearAfterPick(bool wholeTable)
{
    RestartSequence().Append(Tweens::Fade(wholeTable ? _cardsGroup : _mainGroup, 0, ClearTime));
    for (const auto& card : _cards)
        if (card != _selected)
            card->Hide(_hidePoint, 0, false, [card] { card->Owner()->SetActive(false); });
    Groups::Hide(_buttonsGroup, AppearTime, true);
    for (const auto& particles : _particles)
    {
        particles->Stop();
        // Stays in force until Reset puts the speed back to 1.
        particles->SetSimulationSpeed(ParticlesHurry);
    }
}

void CardTable::Close(float time, Action closed)
{
    DestroyFlyingCard();
    Groups::SetInteractable(_cardsGroup, false);
    // The fades follow one another, so a `time` of 0.5 closes the table in 1.
    RestartSequence()
        .Append(Tweens::Fade(_cardsGroup, 0, time))
        .Append(Tweens::Fade(_fadeImage, 0, time))
        .AppendCallback([this] { _fadeImage->SetEnabled(false); })
        .OnComplete(std::move(closed));
}

void CardTable::SwitchOff()
{
    _sequence.Kill();
    _boxAnimator->SetEnabled(false);
    for (const auto& particles : _particles)
        particles->Stop();
    for (const auto& object : _disableOnClose)
        object->SetActive(false);
}

Sequence CardTable::RestartSequence()
{
    // Open, Close and ClearAfterPick fade the same groups, so the old sequence must end before a
    // new one starts.
    _sequence.Kill();
    return _sequence = Sequence(this);
}

void CardTable::DestroyFlyingCard()
{
    if (_flyingCard)
        Destroy(std::exchange(_flyingCard, nullptr)->Owner());
}
} // namespace VELKO::Story
