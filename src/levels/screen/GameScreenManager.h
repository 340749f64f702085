#pragma once

#include "foundation/singletons/SceneSingleton.h"

namespace VELKO::Board
{
class UISwipeToLocationButton;
}

namespace VELKO::Levels
{
class LevelItem;
class LocationItem;

/// The level's side of the switch between the level and the location: it decides whether a swipe counts, and turns
/// the level's objects on and off.
class GameScreenManager : public SceneSingleton<GameScreenManager>
{
public:
    static bool CanSwipe();
    static bool CanSwipeToGame(bool checkMain);
    static bool CanSwipeToLocation(bool checkMain);
    /// Whether the level may be returned to. It may show the dialogue that says why not.
    static bool CheckSpecialModeSwipe(const LevelItem* level);

    void Initialize();
    void OnInitialize();
    /// The game screen has been shown for this level.
    bool LevelStart() const { return _levelStart; }

    void OnGoToLocationClick();
    void SwitchToLocationScreen(bool animated, bool canOpenUpgrades = true, bool async = true,
                                Action callback = nullptr);
    void SwitchToGameScreen(bool animated, bool check);
    void TurnOnObjects(bool gameScreen);
    void ShowLinesIfCanUpgrade(const LocationItem* location, int stars);

    /// A picture of the level, always in the same texture.
    RenderTexturePtr GetGameRT(bool withTopBar);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnSwipe(ESwipeDirection direction);
    void OnScoreChange(int stars, bool update);
    void RefreshBadge();

    Ref<Board::UISwipeToLocationButton> _swipeToLocationButton;
    Ref<Canvas> _gameplayCanvas;
    Ref<GameObject> _letterConnection;

    bool _isSwitchingScreen = false;
    bool _isGameScreen = true;
    bool _levelStart = false;
    RenderTexturePtr _gameRenderTexture;
};
} // namespace VELKO::Levels
