/*
 * Scales and moves the crossword grid inside a scroll view, from gestures or on request. Pointer
 * events just mark that a press is going on, while Update reads the mouse or touches each frame
 * and turns their changes into zoom and offset. Pinch, wheel, double tap and requested zooms all
 * end in Place, which keeps a chosen grid point at a chosen world point. Panning goes through the
 * scroll view's normalized position instead. The last pointer position and finger distance are
 * remembered between frames and dropped whenever a comparison with them would cause a jump.
 */
#include "board/zoom/UIWordsGridZoomController.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "app/sound/SoundManager.h"
#include "foundation/state/GameStateController.h"
#include "foundation/tasks/CoroutineExecutor.h"

namespace VELKO::Board
{
using namespace App;

REGISTER_COMPONENT(UIWordsGridZoomController);

bool UIWordsGridZoomController::EnableAutoZoom()
{
    return PlayerPrefsManager::GetBool(EPlayerPrefsKey::settings_enable_autozoom, true, EPrefsScope::Global);
}

void UIWordsGridZoomController::SetEnableAutoZoom(bool enable)
{
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::settings_enable_autozoom, enable, EPrefsScope::Global);
    // Listeners are told after the value is stored, so one that reads the setting gets the new
    // value.
    onChangeAutoZooming(enable);
}

bool UIWordsGridZoomController::TurnedOffOnFirstZoom()
{
    return PlayerPrefsManager::GetBool(EPlayerPrefsKey::settings_turned_off_once_autozoom, true, EPrefsScope::Global);
}

void UIWordsGridZoomController::SetTurnedOffOnFirstZoom(bool turnedOff)
{
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::settings_turned_off_once_autozoom, turnedOff, EPrefsScope::Global);
}

void UIWordsGridZoomController::SetMinMax(float minZoom, float maxZoom)
{
    _minZoom = minZoom;
    // Keeps the range valid for std::clamp, which needs its lower limit not to exceed the upper: 2
    // and 1 become 2 and 2. The current zoom is left as it is.
    _maxZoom = std::max(minZoom, maxZoom);
}

void UIWordsGridZoomController::ResetStatus(bool force)
{
    if (_onPointer)
        onUseZooming(false);
    _onPointer = _currentPointer = false;
    _lastPosition.reset();
    _lastDistance.reset();
    _lastTouchesCount = 0;
    if (force)
        SetScale(1);
}

void UIWordsGridZoomController::TranslateToTarget(const GameObject* target, bool animated, Action callback)
{
    TranslateToTarget(target->Position(), animated, std::move(callback));
}

void UIWordsGridZoomController::TranslateToTarget(Vec2 target, bool animated, Action callback)
{
    TranslateToPosition(target, animated ? _autoTranslateTime : 0, std::move(callback));
}

void UIWordsGridZoomController::TranslateToPosition(Vec2 target, float time, Action callback)
{
    // The grid moves by the gap between the target and the centre. With the grid at 10, the target
    // at 14 and the centre at 0, the grid goes to -4 and carries the target to 0.
    const Vec2 position = ViewCenter() + _gridTransform->Position() - target;
    if (time > 0)
    {
        Tweens::Move(_gridTransform, position, time).SetEase(Ease::InOutSine).OnComplete(std::move(callback));
        return;
    }
    _gridTransform->SetPosition(position);
    Invoke(std::move(callback));
}

void UIWordsGridZoomController::ZoomToPoint(Vec2 target, bool zooming, bool animated, Action callback)
{
    ZoomToPoint(target, zooming ? _maxZoom : _minZoom, animated, std::move(callback));
}

void UIWordsGridZoomController::ZoomToPoint(Vec2 target, float zoom, bool animated, Action callback)
{
    ZoomToPoint(target, zoom, animated ? _autoZoomTime : 0.f, std::move(callback));
}

void UIWordsGridZoomController::ZoomToPoint(Vec2 target, float zoom, float time, Action callback)
{
    // Stopped for instant zooms too, or the old animation would overwrite the new placement on its
    // next frame.
    _zoomTask.Stop();
    zoom = std::clamp(zoom, _minZoom, _maxZoom);
    if (time > 0)
    {
        _zoomTask = CoroutineExecutor::LocalExecute(ZoomByFrames(target, zoom, time, std::move(callback)), this);
        return;
    }
    // The target is turned into a grid point before Place changes the scale, because afterwards
    // the same world point would lie over another part of the grid.
    Place(_gridTransform->InverseTransformPoint(target), ViewCenter(), zoom);
    Invoke(std::move(callback));
}

Task UIWordsGridZoomController::ZoomByFrames(Vec2 target, float zoom, float time, Action callback)
{
    const float startZoom = CurrentZoom();
    // Both ends are kept in grid space, which does not change as the grid scales and moves. The
    // start is the point now in the middle, so the first frame does not jump.
    const Vec2 from = _gridTransform->InverseTransformPoint(ViewCenter());
    const Vec2 to = _gridTransform->InverseTransformPoint(target);
    SoundManager::PlaySound(zoom > startZoom ? ESound::game_field_zoomin : ESound::game_field_zoomout);
    for (float progress = 0; progress < 1;)
    {
        // The cap makes the last step land exactly on the target: 0.95 plus 0.1 gives 1. One more
        // frame passes after that before the callback runs.
        progress = std::min(progress + Time::DeltaTime() / time, 1.f);
        Place(Lerp(from, to, progress), ViewCenter(), std::lerp(startZoom, zoom, progress));
        co_await NextFrame();
    }
    // Cleared before the callback, so that a zoom started from the callback keeps its own handle.
    _zoomTask = {};
    Invoke(callback);
}

void UIWordsGridZoomController::SetScale(float zoom)
{
    _gridTransform->SetLocalScale(zoom);
    // A grid that fits needs no clipping, which would cut off its cells' sparks and whatever flies in.
    _mask->SetEnabled(zoom > 1);
}

void UIWordsGridZoomController::Place(Vec2 local, Vec2 world, float zoom)
{
    SetScale(zoom);
    // Scaling moves the point away from where it should be, and this shift brings it back. With
    // the grid at 0 and a local point at 10, zoom 2 puts the point at 20; to hold it at 10, the
    // grid moves by -10.
    _gridTransform->SetPosition(_gridTransform->Position() + world - _gridTransform->TransformPoint(local));
}

Vec2 UIWordsGridZoomController::PointerInWorld() const
{
    return Canvas::ScreenToWorld(_gridTransform, Input::PointerPosition());
}

Vec2 UIWordsGridZoomController::ViewCenter() const
{
    return _scrollRect->Viewport()->Position();
}

bool UIWordsGridZoomController::CanTouch()
{
    return Input::IsTouchSupported() && Input::IsMultiTouchEnabled();
}

void UIWordsGridZoomController::OnChangeAutoZooming(bool status)
{
    Log::Info("OnChangeAutoZooming: {}", status);
}

void UIWordsGridZoomController::OnPointerDown(const PointerEvent&)
{
    constexpr double doubleTapMilliseconds = 300;
    if (!IsEnabled())
        return;
    // Further fingers that land during a press do not count as taps.
    if (!_onPointer)
    {
        const bool isDoubleTap = Clock::UtcNow() - _lastClickTime < TimeSpan::FromMilliseconds(doubleTapMilliseconds);
        // Forgetting the time after a double tap makes a third quick tap start a new pair. Of taps
        // at 0, 200 and 400 ms, the second zooms and the third does not.
        _lastClickTime = isDoubleTap ? DateTime::MinValue() : Clock::UtcNow();
        if (isDoubleTap)
            OnDoubleTap();
    }
    _onPointer = true;
    _lastPosition = Canvas::ScreenToLocal(Owner(), Input::PointerPosition());
}

void UIWordsGridZoomController::OnDoubleTap()
{
    // The nearer limit decides. Between 1 and 5, a zoom of 3.5 is 1.5 from the top and 2.5 from
    // the bottom, so it counts as zoomed in and the tap zooms out.
    const bool isZoomedIn = std::abs(CurrentZoom() - _maxZoom) < std::abs(CurrentZoom() - _minZoom);
    ZoomToPoint(isZoomedIn ? _gridTransform->Position() : PointerInWorld(), !isZoomedIn, true);
}

void UIWordsGridZoomController::OnPointerUp(const PointerEvent&)
{
    // On a touch screen the press lasts until the last finger has gone.
    if (_onPointer && (!CanTouch() || Input::Touches().empty()))
        ResetStatus(false);
}

void UIWordsGridZoomController::Update()
{
    if (_onPointer && !_currentPointer)
        onUseZooming(true);
    // Copied before the input is read, so that a press that ends in this frame is still noticed at
    // the bottom and reported.
    _currentPointer = _onPointer;

    if (!CanTouch())
    {
        CheckMouseZoom();
        _onPointer = _onPointer && Input::IsPressed();
        if (_onPointer)
            CheckTranslate(_translateMouseSpeed);
        else
            _lastPosition.reset();
    }
    else if (_onPointer)
        CheckMultitouch();

    if (_currentPointer && !_onPointer)
        onUseZooming(false);
}

void UIWordsGridZoomController::CheckMultitouch()
{
    const int touches = static_cast<int>(Input::Touches().size());
    // A finger that lands or lifts must not make the grid jump.
    if (std::exchange(_lastTouchesCount, touches) != touches)
    {
        _lastDistance.reset();
        _lastPosition.reset();
    }
    _onPointer = touches > 0;
    if (!_onPointer)
        return;
    CheckPinch();
    CheckTranslate(_translateTouchSpeed);
}

void UIWordsGridZoomController::CheckPinch()
{
    const auto touches = Input::Touches();
    if (touches.size() != 2)
        return;
    // The first frame with two fingers just records their distance; zooming begins with the next
    // one.
    const float distance = Distance(touches[0].position, touches[1].position);
    if (_lastDistance)
        SetZoom(distance - *_lastDistance, _zoomTouchSpeed);
    _lastDistance = distance;
}

void UIWordsGridZoomController::CheckMouseZoom()
{
    // The wheel belongs to whatever covers the board.
    if (Input::ScrollDelta() != Vec2(0) && GameStateController::Instance()->InGame &&
        !GameStateController::Instance()->InPopups)
        SetZoom(Input::ScrollDelta().y, _zoomMouseSpeed);
}

void UIWordsGridZoomController::SetZoom(float delta, float speed)
{
    const Vec2 point = PointerInWorld();
    // The grid point under the pointer is found at the old scale and put back under the pointer at
    // the new one, so the zoom seems to grow from there.
    Place(_gridTransform->InverseTransformPoint(point), point,
          std::clamp(CurrentZoom() + delta * speed, _minZoom, _maxZoom));
}

void UIWordsGridZoomController::CheckTranslate(float speed)
{
    if (CurrentZoom() > _minZoom)
        _panningUntilFrame = Time::FrameCount() + 1;
    // In canvas units, so that the pace does not depend on the window's size.
    const Vec2 position = Canvas::ScreenToLocal(Owner(), Input::PointerPosition());
    const Vec2 scale = _gridTransform->LocalScale();
    // Old minus new makes the grid follow the pointer. Dot gives twice the square of a uniform
    // scale, so steps shrink as the zoom grows: with speed 1 and minimum 1, the factor is 2 / 8 =
    // 0.25 at zoom 2 and 4 / 32 = 0.125 at zoom 4.
    if (_lastPosition && *_lastPosition != position)
        SetOffset((*_lastPosition - position) * (speed * CurrentZoom() / _minZoom / Dot(scale, scale)));
    _lastPosition = position;
}

void UIWordsGridZoomController::SetOffset(Vec2 offset)
{
    const Vec2 position = _scrollRect->NormalizedPosition() + offset;
    // Movement past an edge is dropped: 0.9 plus 0.3 stops at 1.
    _scrollRect->SetNormalizedPosition({Clamp01(position.x), Clamp01(position.y)});
}

void UIWordsGridZoomController::Bind(Fields& fields)
{
    fields.Required("scrollRect", _scrollRect);
    fields.Required("mask", _mask);
    fields.Required("grid", _gridTransform);
    fields.Optional("minZoom", _minZoom);
    fields.Optional("maxZoom", _maxZoom);
    fields.Optional("autoTranslateTime", _autoTranslateTime);
    fields.Optional("autoZoomTime", _autoZoomTime);
    fields.Optional("zoomTouchSpeed", _zoomTouchSpeed);
    fields.Optional("translateTouchSpeed", _translateTouchSpeed);
    fields.Optional("zoomMouseSpeed", _zoomMouseSpeed);
    fields.Optional("translateMouseSpeed", _translateMouseSpeed);
}

void UIWordsGridZoomController::OnEnable()
{
    onChangeAutoZooming.Add(this, &UIWordsGridZoomController::OnChangeAutoZooming);
    ResetStatus(false);
}

void UIWordsGridZoomController::OnDisable()
{
    // The event is static and outlives this component, so the subscription has to be taken back
    // here.
    onChangeAutoZooming.RemoveAll(this);
    ResetStatus(false);
}
} // namespace VELKO::Board
