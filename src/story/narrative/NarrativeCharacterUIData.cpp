/*
 * Places and moves the speaker of a dialogue: picture, name label and the frame that holds them.
 * SetCharacter chooses the sprite, Initialize places picture and name for a side, and ShowFull and
 * HideNarrative add the frame's slides to the tween sequence inherited from the base view. The
 * side kept by Initialize links them, since the speaker leaves towards the side it came from. A
 * shared view needs SetCharacter before Initialize, which reads the stored character for the
 * label.
 */
#include "story/narrative/NarrativeCharacterUIData.h"

#include "app/localization/LocalizationManager.h"
#include "app/sprites/SpriteDataConfigs.h"

namespace VELKO::Story
{
REGISTER_COMPONENT(NarrativeCharacterUIData);
REGISTER_COMPONENT(LocationNarrativeCharacterUI);

namespace
{
// Shape the elastic ease of the entry; the way out does not use them.
constexpr float SlideAmplitude = 1.7f;
constexpr float SlidePeriod = 1.5f;

/// The frame is as large as the screen, and waits beside it.
Vec2 AnchorMinOf(ENarrativeShowSide side)
{
    if (side == ENarrativeShowSide::FROM_CENTER)
        return {0, 0};
    // Anchors are fractions of the parent. From the left the frame spans x from -1 to 0, just
    // outside the left edge; any other side gives 1 to 2, outside the right edge.
    return {side == ENarrativeShowSide::FROM_LEFT ? -1 : 1, 0};
}
} // namespace

void NarrativeCharacterUIData::Bind(Fields& fields)
{
    // The frame, label and picture bound below are optional, hence the null checks before their
    // use.
    NarrativeUIData::Bind(fields);
    fields.Optional("character", _character);
    fields.Optional("characterFrame", _characterTransform);
    fields.Optional("nameText", _nameText);
    fields.Optional("characterImage", _characterImage);
    fields.Optional("characterLeftPosition", _characterImageLeftPosition);
    fields.Optional("characterRightPosition", _characterImageRightPosition);
    fields.Optional("moveTime", _charMoveTime);
}

void NarrativeCharacterUIData::Initialize(ENarrativeShowSide showSide, bool justUpdateText)
{
    // Stored even for a text-only update, because a later HideNarrative slides towards this side.
    _showSide = showSide;
    NarrativeUIData::Initialize(showSide, justUpdateText);
    if (justUpdateText)
        return;
    SetCharacterPosition(showSide);
    SetCharacterName(_character);
}

void NarrativeCharacterUIData::SetCharacter(ENarrativeType narrativeType, ENarrativeCharacter character,
                                            int locationIndex)
{
    // Type and character are kept even when the view has no picture.
    _characterType = narrativeType;
    _character = character;
    if (!_characterImage)
        return;
    // The sprite depends on type and location index, not on the character.
    _characterImage->SetSprite(
        App::SpriteDataConfigs::Instance()->GetLocationNarrativeSprite(narrativeType, locationIndex));
    // Has to follow SetSprite, so that the size is taken from the new sprite.
    _characterImage->SetNativeSize();
}

void NarrativeCharacterUIData::SetCharacterName(ENarrativeCharacter character)
{
    // The key is built from the name of the enum constant, so renaming a constant changes the key
    // that is looked up.
    if (character != ENarrativeCharacter::None)
        SetCharacterName(App::LocalizationManager::GetLocalization("Narrative_Name_" + EnumName(character)));
}

void NarrativeCharacterUIData::SetCharacterName(const std::string& name)
{
    if (_nameText)
        _nameText->SetText(name);
}

void NarrativeCharacterUIData::SetCharacterPosition(ENarrativeShowSide side)
{
    const bool left = side == ENarrativeShowSide::FROM_LEFT;
    SetAnchoredPosition(side);
    if (_characterImage)
    {
        GameObject* picture = _characterImage->Owner();
        // Both anchors sit on one bottom corner, so the position set below is an offset from that
        // corner. FROM_CENTER counts as right here.
        const Vec2 corner(left ? 0 : 1, 0);
        picture->SetAnchors(corner, corner);
        picture->SetAnchoredPosition(left ? _characterImageLeftPosition : _characterImageRightPosition);
        // A scale of -1 mirrors the picture, so one sprite serves both sides.
        picture->SetLocalScale({left ? 1 : -1, 1});
    }
    SetBubbleSide(left);
}

void NarrativeCharacterUIData::ShowFull()
{
    // Puts the frame back beside the screen, so that the slide starts there wherever the last
    // dialogue left it.
    SetAnchoredPosition(_showSide);
    // Queued before the base adds its steps, so the speaker arrives first.
    DOAnchorPos(ENarrativeShowSide::FROM_CENTER, _charMoveTime);
    NarrativeUIData::ShowFull();
}

void NarrativeCharacterUIData::ShowJustUpdateText()
{
    // The speaker is already up, so the frame goes straight to its place without a tween.
    SetAnchoredPosition(ENarrativeShowSide::FROM_CENTER);
    NarrativeUIData::ShowJustUpdateText();
}

void NarrativeCharacterUIData::HideNarrative()
{
    NarrativeUIData::HideNarrative();
    // Appended after whatever the base has queued for hiding.
    DOAnchorPos(_showSide, _charMoveTime);
}

void NarrativeCharacterUIData::SetAnchoredPosition(ENarrativeShowSide side)
{
    if (_characterTransform)
        _characterTransform->SetAnchors(AnchorMinOf(side), AnchorMinOf(side) + 1.0f);
}

void NarrativeCharacterUIData::DOAnchorPos(ENarrativeShowSide side, float time)
{
    if (!_characterTransform)
        return;
    Tween low = Tweens::AnchorMin(_characterTransform, AnchorMinOf(side), time);
    // Both corners move together, a constant 1 apart, so the frame keeps its size: from the left,
    // min x runs from -1 to 0 while max x runs from 0 to 1.
    Tween high = Tweens::AnchorMax(_characterTransform, AnchorMinOf(side) + 1.0f, time);
    if (side == ENarrativeShowSide::FROM_CENTER)
    {
        low.SetEase(Ease::OutElastic, SlideAmplitude, SlidePeriod);
        high.SetEase(Ease::OutElastic, SlideAmplitude, SlidePeriod);
    }
    // Join starts the second tween along with the first; a second Append would stretch the frame
    // and then shrink it.
    _currentNarrativeSequence.Append(low).Join(high);
}
} // namespace VELKO::Story
