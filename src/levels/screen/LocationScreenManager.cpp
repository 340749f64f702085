/*
 * Drives the switch between the level screen and the location screen by moving one camera up and
 * down a column: the level at local y 0, the location's parent at `_locationPositionY` below it.
 * Going to the location runs as a coroutine that loads the view if needed, hands it to the
 * upgrades manager and the UI, then moves or places the camera and ends in `OnArrivedAtLocation`.
 * Going back cancels whatever is left of that coroutine and its tween first. `_switchTask` blocks
 * a second request for the location, while `_isSwitchingScreen` and `_isGameScreen` tell the
 * resize handler and callers where the camera stands.
 */
#include "levels/screen/LocationScreenManager.h"

#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "app/tutorial/TutorialData.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/scaling/CameraScaler.h"
#include "foundation/scaling/CamerasController.h"
#include "foundation/screens/FadeScreenController.h"
#include "foundation/tasks/CoroutineExecutor.h"
#include "foundation/ui/BetweenScreenControllerUI.h"
#include "levels/objects/LocationUpgradeObjectNarrative.h"
#include "levels/objects/LocationUpgradesViewController.h"
#include "levels/purchase/LocationUpgradesManager.h"
#include "levels/screen/CurrentPlay.h"
#include "levels/screen/GameScreenManager.h"
#include "levels/screen/LocationUIManager.h"
#include "levels/screen/UILocationTopBar.h"
#include "levels/upgrades/ResourcesLocationLoader.h"
#include "monetization/ads/AdsManager.h"
#include "services/analytics/AnalyticsAdditionalData.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO::Levels
{
using namespace App;
using Services::AnalyticsController;

REGISTER_COMPONENT(LocationScreenManager);

namespace
{
/// The share of the camera's move after which the location's UI is switched on.
constexpr float ShowUIAt = 0.2f;

Ref<Camera> LocationCamera()
{
    return CamerasController::GetCamera(ECameraType::LOCATION);
}

// Looks the narrative object up on each call and does nothing when the scene has none.
void HideRemark()
{
    if (const auto remark = LocationUpgradeObjectNarrative::Instance())
        remark->Hide(true);
}
} // namespace

bool LocationScreenManager::HasAvailableUpgradesForScore()
{
    return LocationUpgradesManager::CanUpgrade(CurrentPlay::Location());
}

bool LocationScreenManager::PlayAdsIfNeeded()
{
    constexpr auto Placement = EAdsPlacement::interstitial_swipe_to_game;
    const std::string minLevel = RemoteConfigValues::ads_inter_swipe_to_game_min_level();
    // A negative day or an empty level in the remote config turns this ad off. Otherwise the
    // player's game day must have reached the minimum, so with a minimum of 3 the ad can first
    // show on day 3.
    const int minDay = RemoteConfigValues::ads_inter_swipe_to_game_min_day();
    if (minDay < 0 || minLevel.empty() || !Ads::AdsManager::IsReadyInterstitialAd(Placement) ||
        AnalyticsController::AdditionalData().CurrentGameDay() < minDay)
        return false;

    const LevelItem* level = ApplicationController::SimpleLevelsManager()->GetFirstAvailableLevelItem();
    // Compares the first level still available with the configured minimum. When no level is
    // available the check is passed over and the ad may show.
    if (level && LevelItemExtensions::CompareTo(level, minLevel) < 0)
        return false;
    return Ads::AdsManager::ShowInterstitial(Placement, {}, false);
}

void LocationScreenManager::Initialize()
{
    PlaceLocation();
    Screen::resized.Add(this, &LocationScreenManager::OnScreenResized);
    // The two screens' centres are `_locationYFactor` heights apart, and half a screen at each end
    // belongs to the level and the location. With the default 3, the strip between them is 3 - 1 =
    // 2 screens high.
    _betweenScreenController->SetScreenSize(_locationYFactor - 1);
    _isGameScreen = true;
    TurnOnObjects(true);
}

void LocationScreenManager::PlaceLocation()
{
    // The scaler is updated before the division because `PixelsPerWorldUnit` reads its active
    // scale.
    _locationCameraScaler->UpdateCamera();
    // Converts screen heights to world units. With factor 3, a screen 2000 pixels high and 100
    // pixels per unit, the parent goes to y = -60.
    _locationPositionY = -_locationYFactor * Screen::Size().y / PixelsPerWorldUnit();
    _locationParent->SetLocalPosition({0, _locationPositionY});
}

void LocationScreenManager::OnScreenResized()
{
    // A running tween has received its end position already, so moving the parent now would bring
    // the camera to a place the location has left.
    if (_isSwitchingScreen)
        return;
    PlaceLocation();
    // A camera resting at the location has to follow the parent to its new height. On the level
    // screen it needs no correction, as the animated move starts by putting it at 0.
    if (!_isGameScreen)
        LocationCamera()->Owner()->SetLocalPosition({0, _locationPositionY});
}

float LocationScreenManager::PixelsPerWorldUnit() const
{
    return _locationCameraScaler->ActiveScale() * _locationCameraScaler->spritePixelsPerUnit;
}

void LocationScreenManager::LoadLocation(const LocationItem* location, bool async, Action callback)
{
    // The index is stored when the load is requested, not when it ends, and `SwitchToLocation`
    // compares it with the wanted location to decide whether the present view can stay.
    _locationUpgradesIndex = location->LocationIndex();
    const auto onLoaded = [this, callback](Prefab<GameObject> view)
    {
        // An asynchronous load may end after the parent is gone. `callback` is reached only once a
        // view has been instantiated.
        if (!view || !_locationParent)
            return;
        // The old view is removed only when its replacement has arrived, so there is one view
        // under the parent at a time.
        UnloadLocation();
        _locationGO = view.Instantiate(_locationParent);
        _locationUpgrades = _locationGO->GetComponent<LocationUpgradesViewController>();
        Invoke(callback);
    };
    ResourcesLocationLoader::GetLocationUpgrades(location, Owner(), async, onLoaded);
}

void LocationScreenManager::UnloadLocation()
{
    // The field is emptied in the same step that hands the object to `Destroy`, so no code tests a
    // view that is going away. `_locationUpgrades` is a component of that object and is cleared
    // with it.
    Destroy(std::exchange(_locationGO, nullptr));
    _locationUpgrades = nullptr;
}

void LocationScreenManager::SwitchToLocationScreen(bool animated, bool, bool async, Action initCallback,
                                                   Action finishCallback)
{
    // Finished ahead of the check below, so a swipe that is dropped because a switch is running
    // still counts for the tutorial.
    TutorialData::FinishTutorialStep(ETutorialStep::SwipeToLocation);
    if (_switchTask)
        return;
    if (animated)
        _betweenScreenController->SetStatus(true);
    _switchTask = CoroutineExecutor::LocalExecute(
        SwitchToLocation(CurrentPlay::Location(), animated, async, std::move(initCallback), std::move(finishCallback)),
        this);
}

Task LocationScreenManager::SwitchToLocation(LocationItem* location, bool animated, bool async, Action initCallback,
                                             Action finishCallback)
{
    _isSwitchingScreen = true;
    co_await EndOfFrame();

    // A view of another location is dropped here, which makes the `_locationGO` test below load
    // the right one.
    if (_locationUpgradesIndex != location->LocationIndex())
        UnloadLocation();
    // Taken before the load, while the missing view can still be seen. It is also true on the
    // first visit to a view that `LoadLocation` prepared earlier, so `LocationStart` is logged for
    // that one too.
    const bool loaded = !_locationGO || !_isLocationInit;
    if (!_locationGO)
    {
        LoadLocation(location, async);
        // Covers both kinds of load: everything after this point uses the view, which an
        // asynchronous load delivers some frames later.
        co_await WaitUntil([this] { return _locationGO != nullptr; });
    }
    if (loaded)
    {
        GameEventsManager::LogActionHandler(EGameAction::LocationStart);
        _isLocationInit = true;
    }

    const Action onArrived = [this, location, finishCallback]
    {
        OnArrivedAtLocation(location);
        Invoke(finishCallback);
    };
    InitializeLocationStatus(location, animated, loaded, onArrived);
    Invoke(initCallback);
    co_await _switchingSequence;
}

void LocationScreenManager::InitializeLocationStatus(const LocationItem* location, bool animated, bool onLoaded,
                                                     Action finishCallback)
{
    if (const auto fade = Screens::FadeScreenController::Instance())
        fade->FadeOut();
    _locationUiManager->HideLocationUI(false, true);
    // The second argument is false only for an animated switch to a view that was already there
    // and initialized.
    _locationUpgrades->SetState(CurrentPlay::Location()->UpgradesItem(), !animated || onLoaded);
    _locationGO->SetLocalPosition(Vec2(0));
    // Enabling the UI asks this manager for its view controller, so the view has to be handed over
    // before `SetStatus(true)`, in both the direct and the animated branch.
    _locationUpgradesManager->SetLocationUpgradesView(_locationUpgrades);
    TurnOnObjects(false);

    const RenderTexturePtr levelPicture = GameScreenManager::Instance()->GetGameRT(true);
    _betweenScreenController->SetScreenScale(PixelsPerWorldUnit());
    _betweenScreenController->SetScreenshot(levelPicture);

    // Stops an earlier camera move, which would otherwise pull the camera against the new
    // position.
    _switchingSequence.Kill();
    if (animated)
        return MoveCameraToLocation(location, std::move(finishCallback));

    LocationCamera()->Owner()->SetLocalPosition({0, _locationPositionY});
    _locationUiManager->SetStatus(true);
    _isSwitchingScreen = false;
    _isGameScreen = false;
    // `Show` takes an animation flag, so this shows the bar at once. `ShowLocationUI` returns
    // before it reaches the top bar when the location has no upgrades.
    if (!location->WithUpgrades())
        _locationUiManager->LocationTopBarUI()->Show(false);
    Invoke(finishCallback);
}

void LocationScreenManager::MoveCameraToLocation(const LocationItem* location, Action finishCallback)
{
    GameObject* camera = LocationCamera()->Owner();
    // The move starts from the level's position, wherever the camera was left; a return without
    // animation does not move it back.
    camera->SetLocalPosition(Vec2(0));
    const auto showUI = [this]
    {
        _locationUiManager->SetStatus(true);
        _locationUiManager->LocationTopBarUI()->ShowTopFlowers(true);
    };
    // The UI comes on while the camera is still travelling: with the default 0.6 seconds, at 0.6 *
    // 0.2 = 0.12 seconds.
    _switchingSequence =
        Sequence(this)
            .Append(Tweens::LocalMove(camera, {0, _locationPositionY}, _locationCameraMoveTime).SetEase(_moveEaseType))
            .InsertCallback(_locationCameraMoveTime * ShowUIAt, showUI)
            .OnComplete(std::move(finishCallback));
    // Appended behind the camera's tween, so the flowers leave when the move is over. A location
    // without upgrades keeps them.
    if (location->WithUpgrades())
        _switchingSequence.AppendCallback([this] { _locationUiManager->LocationTopBarUI()->HideTopFlowers(true); });
}

void LocationScreenManager::OnArrivedAtLocation(const LocationItem* location)
{
    _isSwitchingScreen = false;
    _isGameScreen = false;
    // Without upgrades only the special modes' buttons are shown. With upgrades the bars open by
    // themselves if the config says so or something can be bought; otherwise they wait for a tap
    // on the location.
    if (!location->WithUpgrades())
        _locationUiManager->ShowLocationUI(false, true);
    else if (RemoteConfigValues::show_location_ui_by_default() || HasAvailableUpgradesForScore())
        _locationUiManager->ShowLocationUI(true, true);
    if (CurrentPlay::Location())
        AnalyticsController::TrackLocationScreenOpened();
    // Emptying the handle lets `SwitchToLocationScreen` accept the next request.
    _switchTask = {};
    _betweenScreenController->SetStatus(false);
}

void LocationScreenManager::SwitchToGameScreen(bool animated, Action callback)
{
    // The tween and the coroutine are stopped before anything else, since a late arrival would
    // mark the location as the current screen again. The finish callback of the interrupted switch
    // is then not called.
    _switchingSequence.Kill();
    _switchTask.Stop();
    HideRemark();
    TutorialData::FinishTutorialStep(ETutorialStep::SwipeToGame);
    _betweenScreenController->SetStatus(true);
    _isSwitchingScreen = true;
    _locationUiManager->HideLocationUI(animated, true);
    _locationUiManager->SetStatus(false);

    // Shared by both ways back. The location camera is switched off only here because it has to
    // draw the whole move.
    const auto finish = [this, callback]
    {
        TurnOnObjects(true);
        _betweenScreenController->SetStatus(false);
        _isGameScreen = true;
        _isSwitchingScreen = false;
        Invoke(callback);
    };
    // The direct way leaves the camera in place and merely disables it. It also skips the ad,
    // which hangs on the sequence's completion.
    if (!animated)
        return finish();
    _switchingSequence =
        Sequence(this)
            .Append(
                Tweens::LocalMove(LocationCamera()->Owner(), Vec2(0), _locationCameraMoveTime).SetEase(_moveEaseType))
            .AppendCallback(finish)
            .OnComplete([] { PlayAdsIfNeeded(); });
}

// The two directions are not symmetrical: for the location just the camera is enabled, as the UI
// comes on at its own moment in the switch, while for the level the UI and the remark are put away
// too.
void LocationScreenManager::TurnOnObjects(bool gameScreen)
{
    LocationCamera()->SetEnabled(!gameScreen);
    if (!gameScreen)
        return;
    _locationUiManager->SetStatus(false);
    HideRemark();
}

RenderTexturePtr LocationScreenManager::GetLocationRT()
{
    // The texture is kept between calls and replaced only after the screen's size has changed, so
    // a caller holding an earlier picture sees it redrawn by the next call.
    if (!_locationRenderTexture || _locationRenderTexture->Size() != Screen::Size())
        _locationRenderTexture = RenderTexture::Temporary();
    LocationCamera()->Render(_locationRenderTexture);
    return _locationRenderTexture;
}

// The optional fields are the ones that have a default value in the class.
void LocationScreenManager::Bind(Fields& fields)
{
    fields.Required("locationCameraScaler", _locationCameraScaler);
    fields.Optional("locationCameraMoveTime", _locationCameraMoveTime);
    fields.Optional("moveEaseType", _moveEaseType);
    fields.Required("locationParent", _locationParent);
    fields.Required("locationUiManager", _locationUiManager);
    fields.Required("locationUpgradesManager", _locationUpgradesManager);
    fields.Required("betweenScreenController", _betweenScreenController);
    fields.Optional("locationYFactor", _locationYFactor);
}
} // namespace VELKO::Levels
