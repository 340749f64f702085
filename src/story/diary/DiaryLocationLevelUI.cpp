/*
 * Fills the level cards of the diary and answers taps on them. A page hands each card its level
 * and state through SetLevel, and the stored state later decides whether a tap loads the level,
 * gets a spoken explanation or does nothing. The opened card adds a ring of letter images from a
 * queue shared by its class. The Paris card replaces the tap handling altogether and never loads a
 * level.
 */
#include "story/diary/DiaryLocationLevelUI.h"

#include "app/sound/SoundManager.h"
#include "app/sprites/SpriteDataConfigs.h"
#include "levels/model/LocationItem.h"
#include "services/analytics/AnalyticsController.h"
#include "story/diary/DiaryUI.h"
#include "story/narrative/NarrativeController.h"

#include <numbers>

namespace VELKO::Story
{
using namespace App;
using namespace Levels;

REGISTER_COMPONENT(DiaryLocationLevelUI);
REGISTER_COMPONENT(DiaryLocationOpenedLevelUI);
REGISTER_COMPONENT(DiaryLocationParisLevelUI);

namespace
{
constexpr std::size_t MaxLetters = 3;
constexpr float LetterTiltRange = 30;

void MarsSays(ELocalizationItem text)
{
    SoundManager::PlaySound(ESound::button_click);
    NarrativeController::ShowLocationNarrative(ENarrativeType::L1Dog1, ENarrativeCharacter::Mars, text, 1, true, true);
}

void ChefSays(ELocalizationItem text)
{
    SoundManager::PlaySound(ESound::button_click);
    NarrativeController::ShowLocationNarrative(ENarrativeType::Chef_Info, ENarrativeCharacter::Chef, text, 0, true,
                                               true);
}
} // namespace

void DiaryLocationLevelUI::Bind(Fields& fields)
{
    fields.Required("playButton", _playButton);
    fields.Optional("nameText", _nameText);
    fields.Optional("levelText", _levelText);
    fields.Optional("starsText", _starsText);
}

void DiaryLocationLevelUI::OnCreate()
{
    // Calling through a pointer to a virtual method still dispatches by class, so the Paris card's
    // own handler runs without another registration.
    _playButton->onClick.Add(this, &DiaryLocationLevelUI::OnPlayLevelClick);
}

// Both values must be stored before a tap can arrive, since OnPlayLevelClick and ExplainLock read
// them. The page also reads the state back to choose the idle queue for a card.
void DiaryLocationLevelUI::SetNumber(LevelItem* level, ELevelState state)
{
    _levelItem = level;
    _state = state;
    if (_levelText)
        _levelText->SetNumber(level->LevelIndex);
}

void DiaryLocationLevelUI::SetLevel(LevelItem* level, ELevelState state)
{
    SetNumber(level, state);
    if (_nameText)
        _nameText->SetText(level->LevelName);
    if (!_starsText)
        return;
    const LocationItem* location = level->LevelLocation();
    _starsText->SetNumber(level->Score);
    // The parent is switched so that whatever surrounds the number goes with it. Only a locked
    // card whose location is absent or has no upgrades hides its stars.
    _starsText->Owner()->Parent()->SetActive(state != ELevelState::Locked || (location && location->WithUpgrades()));
}

// The state is tested in order: Opened ignores the tap, Locked explains itself, Completed gets the
// old-level message. What remains loads the level, unless the level is completed and its whole
// location is fully complete, which gets the same message.
void DiaryLocationLevelUI::OnPlayLevelClick()
{
    if (_state == ELevelState::Opened)
        return;
    if (_state == ELevelState::Locked)
        return ExplainLock();
    if (_state == ELevelState::Completed ||
        (_levelItem->IsCompleted() && _levelItem->LevelLocation()->IsFullComplete()))
        return MarsSays(ELocalizationItem::MessageTextOldLevel);
    SoundManager::PlaySound(ESound::button_click);
    Services::AnalyticsController::TrackButtonClick(EScreenId::Diary, EButtonId::Level);
    DiaryUI::Instance()->LoadLevel(_levelItem);
}

void DiaryLocationLevelUI::ExplainLock() const
{
    const LocationItem* location = _levelItem->LevelLocation();
    // With no location or no type there is nobody to speak, so the tap passes without a sound.
    if (!location || location->LocationType() == ELocationType::None)
        return;
    // Mars speaks for ordinary locations. For Paris the chef does, with one text while the whole
    // location is locked and another when only this level is.
    if (location->LocationType() != ELocationType::Special_Paris)
        MarsSays(ELocalizationItem::MessageTextLockedLevel);
    else if (location->LocationState() == ELevelState::Locked)
        ChefSays(ELocalizationItem::Narrative_SpecialLevel_Locked);
    else
        ChefSays(ELocalizationItem::Narrative_SpecialLevel_LockedLevel);
}

void DiaryLocationOpenedLevelUI::Bind(Fields& fields)
{
    DiaryLocationLevelUI::Bind(fields);
    fields.Required("lettersRoot", _rootLetters);
    fields.Required("letter", _baseLetterImage);
    fields.Optional("radius", _radius);
}

void DiaryLocationOpenedLevelUI::SetLevel(LevelItem* level, ELevelState state)
{
    DiaryLocationLevelUI::SetLevel(level, state);
    // Cards are reused, so the old letters go back before new ones are taken. The exchange also
    // empties _letters, whose size serves below as the index of the next letter.
    for (Image* letter : std::exchange(_letters, {}))
        _createdLetters.Return(letter);
    // A level with fewer than three letters shows just those, and one with none shows an empty
    // ring.
    for (const char16_t letter : level->Letters.substr(0, MaxLetters))
    {
        // The circle is divided by MaxLetters, not by the letters present: they stand at 0, 120
        // and 240 degrees, and two letters leave the third place empty. At radius 52 the first
        // sits at (52, 0) and the second near (-26, 45).
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(_letters.size()) / MaxLetters;
        Image* image = _createdLetters.Take(_baseLetterImage, _rootLetters);
        image->SetSprite(SpriteDataConfigs::Instance()->GetLetterSprite(letter));
        image->Owner()->SetAnchoredPosition(Vec2(std::cos(angle), std::sin(angle)) * _radius);
        // A random value from 0 to 1 becomes a tilt between -15 and 15 degrees.
        image->Owner()->SetRotation((Random::Value() - 0.5f) * LetterTiltRange);
        _letters.push_back(image);
    }
}

void DiaryLocationParisLevelUI::OnPlayLevelClick()
{
    Services::AnalyticsController::TrackButtonClick(EScreenId::Diary, EButtonId::Level);
    MarsSays(ELocalizationItem::Narrative_GameInDevelopment_SpecialLevels);
}
} // namespace VELKO::Story
