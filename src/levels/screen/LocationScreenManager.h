#pragma once

#include "foundation/singletons/SceneSingleton.h"

namespace VELKO
{
class BetweenScreenControllerUI;
}

namespace VELKO::MultiResolution2D
{
class CameraScaler;
}

namespace VELKO::Levels
{
class LocationItem;
class LocationUIManager;
class LocationUpgradesManager;
class LocationUpgradesViewController;

/// The location's side of the switch: it creates the location's view, some screens below the level, and moves the
/// location camera between the two.
class LocationScreenManager : public SceneSingleton<LocationScreenManager>
{
public:
    /// For the current location and the player's stars.
    static bool HasAvailableUpgradesForScore();
    /// Whether an interstitial was shown for the return to the level.
    static bool PlayAdsIfNeeded();

    void Initialize();
    void LoadLocation(const LocationItem* location, bool async, Action callback = nullptr);
    void UnloadLocation();

    /// `initCallback` runs when the location's side has taken over the screen, `finishCallback` when the camera has
    /// arrived. A request during another one is dropped.
    void SwitchToLocationScreen(bool animated, bool canOpenUpgrades, bool async, Action initCallback,
                                Action finishCallback);
    void SwitchToGameScreen(bool animated, Action callback);
    void TurnOnObjects(bool gameScreen);
    bool IsGameScreen() const { return _isGameScreen; }
    bool IsSwitchingScreen() const { return _isSwitchingScreen; }

    /// A picture of the location, always in the same texture.
    RenderTexturePtr GetLocationRT();

    void Bind(Fields& fields) override;

private:
    Task SwitchToLocation(LocationItem* location, bool animated, bool async, Action initCallback,
                          Action finishCallback);
    void InitializeLocationStatus(const LocationItem* location, bool animated, bool onLoaded, Action finishCallback);
    void MoveCameraToLocation(const LocationItem* location, Action finishCallback);
    void OnArrivedAtLocation(const LocationItem* location);
    void PlaceLocation();
    void OnScreenResized();
    float PixelsPerWorldUnit() const;

    Ref<MultiResolution2D::CameraScaler> _locationCameraScaler;
    float _locationCameraMoveTime = 0.6f;
    Ease _moveEaseType = Ease::InOutCubic;
    Ref<GameObject> _locationParent;
    Ref<LocationUIManager> _locationUiManager;
    Ref<LocationUpgradesManager> _locationUpgradesManager;
    Ref<BetweenScreenControllerUI> _betweenScreenController;
    /// How far the location lies below the level, in screen heights.
    float _locationYFactor = 3;

    Sequence _switchingSequence;
    TaskHandle _switchTask;
    Ref<GameObject> _locationGO;
    Ref<LocationUpgradesViewController> _locationUpgrades;
    int _locationUpgradesIndex = 0;
    bool _isSwitchingScreen = false;
    bool _isGameScreen = true;
    bool _isLocationInit = false;
    float _locationPositionY = 50;
    RenderTexturePtr _locationRenderTexture;
};
} // namespace VELKO::Levels
