#pragma once

#include "foundation/events/GameEventsManager.h"
#include "levels/model/LevelEnums.h"

namespace VELKO::Screens
{
class TopBarDiaryButtonUI;
}

namespace VELKO::Levels
{
class LocationItem;

/// The location screen's own top bar, and the garland that hangs there while the camera travels.
class UILocationTopBar : public Component
{
public:
    void Initialize(const LocationItem* location);
    void OnEnableScreen();

    void Show(bool animated, Action callback = nullptr);
    void Hide(bool animated, Action callback = nullptr);
    void ShowTopFlowers(bool animated);
    void HideTopFlowers(bool animated);

    /// Where rewards that belong in the diary fly to. The bar is an overlay: reach it through Canvas::ScreenPosition.
    GameObject* DiaryTargetTransform() const;
    void PlayDiaryButtonComplete();
    void PlayDiaryTutorial();

    void Bind(Fields& fields) override;
    void Start() override;

private:
    void OnChanceScore(int stars, bool update);
    void OnGameEventHandler(EGameAction action, const ActionData& data);
    void OnSettingsButtonClick();
    void OnSwitchGameButtonClick();

    Ref<CanvasGroup> _canvasGroup;
    Ref<GameObject> _topBarContainer;
    Vec2 _hiddenPos{0};
    Ref<CanvasGroup> _flowersCanvasGroup;
    Ref<GameObject> _topFlowersContainer;
    Ref<Button> _settingsButton;
    Ref<Screens::TopBarDiaryButtonUI> _diaryButton;
    Ref<Button> _switchGameButton;
    Ref<Text> _scoreCount;
    Ref<Image> _scoreImage;
    std::map<ELocationType, Sprite> _scoreImages;

    Sequence _panelSequence;
    Sequence _flowersSequence;
};
} // namespace VELKO::Levels
