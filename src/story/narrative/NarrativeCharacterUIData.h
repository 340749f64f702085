#pragma once

#include "engine/Engine.h"
#include "foundation/vocabulary/ENarrativeCharacter.h"
#include "story/narrative/NarrativeUIData.h"

namespace VELKO::Story
{
/// A dialogue view with a speaker, who slides in from one side before the bubble pops.
class NarrativeCharacterUIData : public NarrativeUIData
{
public:
    void Initialize(ENarrativeShowSide showSide, bool justUpdateText) override;
    /// None leaves the label as it is.
    void SetCharacterName(ENarrativeCharacter character);
    void SetCharacterName(const std::string& name);

    void Bind(Fields& fields) override;

protected:
    void ShowFull() override;
    void ShowJustUpdateText() override;
    void HideNarrative() override;
    /// For the shared views, which take on a new type, speaker and picture for every dialogue.
    void SetCharacter(ENarrativeType narrativeType, ENarrativeCharacter character, int locationIndex);

private:
    void SetCharacterPosition(ENarrativeShowSide side);
    void SetAnchoredPosition(ENarrativeShowSide side);
    void DOAnchorPos(ENarrativeShowSide side, float time);

    ENarrativeCharacter _character = ENarrativeCharacter::None;
    Ref<GameObject> _characterTransform;
    Ref<Text> _nameText;
    Ref<Image> _characterImage;
    Vec2 _characterImageLeftPosition{0};
    Vec2 _characterImageRightPosition{0};
    float _charMoveTime = 0.5f;
    ENarrativeShowSide _showSide = ENarrativeShowSide::FROM_LEFT;
};

/// The view of all lines whose type has none of its own.
class LocationNarrativeCharacterUI : public NarrativeCharacterUIData
{
public:
    using NarrativeCharacterUIData::SetCharacter;
};
} // namespace VELKO::Story
