/*
 * Fills the two panels of a location page: the preview with picture, description and range of
 * level numbers, and the progress head with character, stars, coins and slider. Both take their
 * title and character from the same helpers. The progress panel remembers its location for the
 * button, and its SetActive relies on the slider value that SetLocation left, so SetLocation has
 * to come first.
 */
#include "story/diary/DiaryLocationPanels.h"

#include "app/localization/LocalizationManager.h"
#include "app/player/PlayerDataManager.h"
#include "app/root/ApplicationController.h"
#include "app/sprites/SpriteDataConfigs.h"
#include "foundation/ui/ButtonFeedback.h"
#include "levels/managers/LevelsManager.h"
#include "levels/model/LocationItem.h"
#include "story/diary/DiaryUI.h"

namespace VELKO::Story
{
using namespace App;
using namespace Levels;

REGISTER_COMPONENT(DiaryLocationPreviewPanelUI);
REGISTER_COMPONENT(DiaryLocationProgressPanelUI);

namespace
{
std::string NameOf(const LocationItem* location)
{
    return LocalizationManager::GetLocalization(location->NameLocalizationKey(), ELocalizationGroup::Locations);
}

/// Events stand outside the story's count.
std::string TitleOf(const LocationItem* location)
{
    // A simple location with index 3 reads "3. " and its name, a special one "X. " and its name,
    // and a free game just its name. Other types give an empty title.
    const ELocationType type = location->LocationType();
    if (type == ELocationType::Simple)
        return fmt::format("{0}. {1}", location->LocationIndex(), NameOf(location));
    if (IsSpecialLocation(type))
        return "X. " + NameOf(location);
    return type == ELocationType::FreeGame ? NameOf(location) : "";
}

// Adds up the levels of the locations ahead of this one in its own type's manager. With locations
// of 5, 7 and 6 levels, the third gets 12. An index that is not in the list gives the total of
// them all.
int CountLevelsBefore(const LocationItem* location)
{
    int count = 0;
    for (const auto& earlier : ApplicationController::GetLevelManager(location->LocationType())->GetLocations())
    {
        if (earlier->LocationIndex() == location->LocationIndex())
            break;
        count += earlier->LevelsCount();
    }
    return count;
}

void ShowCharacter(Image* image, const LocationItem* location)
{
    image->SetSprite(SpriteDataConfigs::Instance()->GetDiaryCharacter(location->LocationIndex(), true));
    // Sprites may differ in size, so the image is resized after each change.
    image->SetNativeSize();
}
} // namespace

void DiaryLocationPreviewPanelUI::Bind(Fields& fields)
{
    fields.Required("rootObject", _rootObject);
    fields.Required("characterImage", _characterImage);
    fields.Required("previewImage", _previewImage);
    fields.Required("nameText", _nameText);
    fields.Required("descriptionText", _descriptionText);
    fields.Required("levelsText", _levelsText);
}

bool DiaryLocationPreviewPanelUI::SetLocation(const LocationItem* location)
{
    const Sprite picture = SpriteDataConfigs::Instance()->GetLocationPreviewSprite(location->LocationIndex());
    // Checked before anything is written; the page takes false as the sign to show cards instead.
    if (!picture)
        return false;
    _previewImage->SetSprite(picture);
    _nameText->SetText(TitleOf(location));
    _descriptionText->SetText(
        LocalizationManager::GetLocalization(location->DescriptionLocalizationKey(), ELocalizationGroup::Locations));
    ShowCharacter(_characterImage, location);
    const int before = CountLevelsBefore(location);
    // Numbering starts at 1, hence the added one: with 12 levels before and 6 here, the text runs
    // from 13 to 18.
    _levelsText->SetParameter("FROM", before + 1);
    _levelsText->SetParameter("TO", before + location->LevelsCount());
    return true;
}

void DiaryLocationProgressPanelUI::Bind(Fields& fields)
{
    fields.Required("openLocationButton", _openLocationButton);
    fields.Required("coloredCharacter", _coloredCharacterImage);
    fields.Required("grayCharacter", _grayCharacterImage);
    fields.Required("titleText", _titleText);
    fields.Required("stars", _starsRectTransform);
    fields.Required("starsText", _starsText);
    fields.Required("coinsText", _coinsText);
    fields.Required("progressSlider", _progressSlider);
    fields.Required("progressFill", _progressFillImage);
    fields.Required("avatarAnimator", _avatarAnimator);
}

void DiaryLocationProgressPanelUI::OnCreate()
{
    _openLocationButton->onClick.Add(this, &DiaryLocationProgressPanelUI::OnOpenLocationClick);
    // The avatar animation and the button start switched off until a page activates the panel.
    SetActive(false, false);
}

void DiaryLocationProgressPanelUI::SetLocation(const LocationItem* location)
{
    // Stored first, because both helpers below and the button's handler read it.
    _locationItem = location;
    _titleText->SetText(TitleOf(location));
    ShowCharacter(_coloredCharacterImage, location);
    ShowCharacter(_grayCharacterImage, location);
    SetLocationProgress();
    SetPlayerData();
    // The way back is open only for a completed location, even where SetActive shows the button.
    _openLocationButton->SetInteractable(location->LocationState() == ELevelState::Completed);
}

void DiaryLocationProgressPanelUI::SetLocationProgress()
{
    const bool isLocked = _locationItem->LocationState() == ELevelState::Locked;
    const bool isCompleted = _locationItem->LocationState() == ELevelState::Completed;
    // Locked and completed locations get fixed ends, and only those between ask GetProgress. A
    // completed one thus always reaches the 1 that SetActive looks for.
    const float progress = isLocked ? 0 : isCompleted ? 1 : _locationItem->GetProgress();
    // The coloured character is either wholly there or wholly gone, and does not fill up with
    // progress.
    _coloredCharacterImage->SetFillAmount(isLocked ? 0 : 1);
    _progressSlider->SetValue(progress);
    // At zero the fill image is switched off, so no sliver of it can remain.
    _progressFillImage->SetEnabled(progress > 0);
}

void DiaryLocationProgressPanelUI::SetPlayerData()
{
    _starsRectTransform->SetActive(_locationItem->WithUpgrades());
    _starsText->SetNumber(_locationItem->GetEarnedScore());
    _coinsText->SetNumber(PlayerDataManager::GetCoinsByLocation(_locationItem));
}

// Switches only the avatar's animation and the button, not the panel itself. Both need a full
// slider and no congratulations: 0.99 leaves them off, 1 turns them on.
void DiaryLocationProgressPanelUI::SetActive(bool on, bool showLocationComplete)
{
    const bool invites = on && !showLocationComplete && _progressSlider->Value() >= 1;
    _avatarAnimator->SetEnabled(invites);
    _openLocationButton->Owner()->SetActive(invites);
}

void DiaryLocationProgressPanelUI::OnOpenLocationClick()
{
    ButtonFeedback::Light(EScreenId::Diary, EButtonId::Location);
    DiaryUI::Instance()->LoadLocation(_locationItem);
}
} // namespace VELKO::Story
