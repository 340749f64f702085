/*
 * Builds the page of one location and switches between its level cards, its preview and the
 * congratulations. InitializeContent picks preview or cards, and SetActive then shows the matching
 * panels. Cards are matched to levels on each rebuild: those with an unchanged state stay, and
 * others go back to idle queues that all location pages share. The preview's sprite doubles as the
 * record of which content was chosen.
 */
#include "story/diary/DiaryLocationPageUI.h"

#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "levels/model/LocationItem.h"
#include "modes/events/SpecialParisModeController.h"
#include "story/diary/DiaryUI.h"

namespace VELKO::Story
{
using namespace Levels;
using Groups = CanvasGroupAdvancedMethods;

REGISTER_COMPONENT(DiaryLocationPageUI);

void DiaryLocationPageUI::Bind(Fields& fields)
{
    DiaryCardsPageUI::Bind(fields);
    fields.Required("progressPanel", _progressPanel);
    fields.Required("levelsGroup", _levelsPanelCanvasGroup);
    fields.Required("previewPanel", _previewPanel);
    fields.Required("completePanel", _completePanel);
    fields.Required("completeText", _completeToTenText);
    fields.Required("completeButton", _completeToNextButton);
    // Each tag fills its own map, keyed by state. Two records with the same tag and state write to
    // the same entry.
    for (auto [tag, items] : {std::pair("Card", &_baseItems), std::pair("EventCard", &_eventItems)})
        fields.ForEach(tag,
                       [items](Fields& record)
                       {
                           ELevelState state{};
                           record.Required("state", state);
                           record.Required("path", (*items)[state]);
                       });
}

void DiaryLocationPageUI::OnCreate()
{
    DiaryCardsPageUI::OnCreate();
    _completeToNextButton->onClick.Add(this, [] { DiaryUI::Instance()->Close(); });
}

int DiaryLocationPageUI::LocationId() const
{
    return _locationItem->LocationIndex();
}

void DiaryLocationPageUI::InitializeContent()
{
    const bool isUnlocked = Modes::SpecialParisModeController::CheckLocationUnlocked(_locationItem);
    // An unlocked location goes straight to its cards. Otherwise the preview is tried first, and a
    // location without a picture falls back to cards, so the page is not left blank.
    if ((isUnlocked && _locationItem->LocationState() != ELevelState::Locked) || !SetPreview())
        SetCards();
}

bool DiaryLocationPageUI::SetPreview()
{
    const bool hasPicture = _previewPanel->SetLocation(_locationItem);
    _previewPanel->SetVisible(hasPicture);
    if (hasPicture)
        Groups::Hide(_cardsPanelCanvasGroup, true);
    return hasPicture;
}

void DiaryLocationPageUI::SetCards()
{
    // Hiding the panel is not enough: SetLocationInfoActive asks whether a picture is held, and
    // one left from an earlier location would keep the cards hidden.
    _previewPanel->Clear();
    _previewPanel->SetVisible(false);
    Groups::Show(_cardsPanelCanvasGroup, true);
    SetLocation();
    _progressPanel->SetLocation(_locationItem);
}

// A locked location locks all its cards, whatever the levels say. Otherwise only the first
// available level is Current: if that is level 4 and level 6 also carries Current, level 6 is
// shown as Opened.
ELevelState DiaryLocationPageUI::CardStateOf(const LevelItem* level) const
{
    if (_locationItem->LocationState() == ELevelState::Locked)
        return ELevelState::Locked;
    if (level == _locationItem->GetFirstAvailableLevelItem())
        return ELevelState::Current;
    return level->State == ELevelState::Current ? ELevelState::Opened : level->State;
}

namespace
{
/// The queue that a card goes back to; a page may have held another location's cards before.
std::pair<bool, ELevelState> KindOf(const DiaryLocationLevelUI* card)
{
    // The kind is read from the card, because the page's location may have changed since the card
    // was taken. Event templates must therefore be DiaryLocationParisLevelUI and story templates
    // must not, or cards return to a different queue than they came from. The card must not be
    // null.
    return {dynamic_cast<const DiaryLocationParisLevelUI*>(card) != nullptr, card->State()};
}
} // namespace

bool DiaryLocationPageUI::IsEventPage() const
{
    return IsSpecialLocation(_locationItem->LocationType());
}

void DiaryLocationPageUI::SetLocation()
{
    const bool isEvent = IsEventPage();
    auto& templates = isEvent ? _eventItems : _baseItems;
    // The old map is moved aside, and each card still wanted is pulled out of it. What remains at
    // the end is surplus.
    auto earlierCards = std::exchange(_levelDictionary, {});
    for (LevelItem* level : _locationItem->Levels())
    {
        const ELevelState state = CardStateOf(level);
        // Looking up a level that had no card inserts a null entry, and a card taken out leaves
        // null behind; the final loop skips both.
        Ref<DiaryLocationLevelUI> card = std::exchange(earlierCards[level], nullptr);
        if (card && card->State() != state)
        {
            // A new state needs another template, so the card is returned before SetLevel could
            // overwrite the state that names its queue.
            _createdLevelCards[KindOf(card)].Return(card);
            card = nullptr;
        }
        if (!card)
            card = _createdLevelCards[{isEvent, state}].Take(templates[state], _rootLevelCards);
        // A level without a card stays out of the dictionary, which lets CurrentCard read each
        // entry without a null check.
        if (!card)
            continue;
        _levelDictionary[level] = card;
        card->Owner()->SetName("LevelCard_" + level->LevelIndexString());
        card->SetLevel(level, state);
        // Kept and newly taken cards are mixed, so moving each to the end in turn restores the
        // order of the levels.
        card->Owner()->SetAsLastSibling();
    }
    for (const auto& [level, card] : earlierCards)
        if (card)
            _createdLevelCards[KindOf(card)].Return(card);
}

GameObject* DiaryLocationPageUI::CurrentCard() const
{
    for (const auto& [level, card] : _levelDictionary)
        if (card->State() == ELevelState::Current)
            return card->Owner();
    return nullptr;
}

void DiaryLocationPageUI::SetActive(bool visible, bool enableCanvas, bool enableRaycaster)
{
    // The panels go by the content, which is built on activation.
    if (visible)
        Owner()->SetActive(true);
    // The panels are settled before the base class steps the layout and scrolls to the current
    // card.
    SetLocationInfoActive(visible && enableCanvas);
    DiaryCardsPageUI::SetActive(visible, enableCanvas, enableRaycaster);
}

void DiaryLocationPageUI::SetLocationInfoActive(bool active)
{
    // This reads the held picture, not the panel's visibility, so hiding the page does not lose
    // the choice. An active page shows either preview or cards, an inactive one neither.
    const bool isPreview = _previewPanel->IsActive();
    _progressPanel->SetActive(active, _showLocationComplete);
    _previewPanel->SetVisible(active && isPreview);
    Groups::SetState(_cardsPanelCanvasGroup, active && !isPreview, true);
    if (active && !isPreview)
        SetLocationComplete(_showLocationComplete);
}

void DiaryLocationPageUI::SetLocationComplete(bool on)
{
    _completePanel->SetActive(on);
    Groups::SetState(_levelsPanelCanvasGroup, !on, true);
    // The count falls by one with each further location and reaches 0 at the last one with
    // upgrades.
    if (on)
        _completeToTenText->SetParameter("COUNT", LocationItem::LastStoryLocationWithUpgrades - LocationId());
}
} // namespace VELKO::Story
