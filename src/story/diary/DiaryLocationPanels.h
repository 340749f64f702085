#pragma once

#include "engine/Engine.h"

namespace VELKO::Levels
{
class LocationItem;
}

namespace VELKO::Story
{
/// What a location's page shows until the location opens.
class DiaryLocationPreviewPanelUI : public Component
{
public:
    /// False, and nothing changes, when the location has no picture.
    bool SetLocation(const Levels::LocationItem* location);
    void Clear() { _previewImage->SetSprite(Sprite()); }
    /// Whether it holds a picture.
    bool IsActive() const { return static_cast<bool>(_previewImage->GetSprite()); }
    void SetVisible(bool visible) { _rootObject->SetActive(visible); }

    void Bind(Fields& fields) override;
    void OnCreate() override { SetVisible(false); }

private:
    Ref<GameObject> _rootObject;
    Ref<Image> _characterImage;
    Ref<Image> _previewImage;
    Ref<Text> _nameText;
    Ref<Text> _descriptionText;
    Ref<Text> _levelsText;
};

/// The head of an open location's page: how far the player is, and the way back into a finished one.
class DiaryLocationProgressPanelUI : public Component
{
public:
    void SetLocation(const Levels::LocationItem* location);
    void SetActive(bool on, bool showLocationComplete);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void SetLocationProgress();
    void SetPlayerData();
    void OnOpenLocationClick();

    Ref<Button> _openLocationButton;
    Ref<Image> _coloredCharacterImage;
    Ref<Image> _grayCharacterImage;
    Ref<Text> _titleText;
    Ref<GameObject> _starsRectTransform;
    Ref<Text> _starsText;
    Ref<Text> _coinsText;
    Ref<Slider> _progressSlider;
    Ref<Image> _progressFillImage;
    Ref<Animator> _avatarAnimator;
    const Levels::LocationItem* _locationItem = nullptr;
};
} // namespace VELKO::Story
