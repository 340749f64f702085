#pragma once

#include "engine/Engine.h"

namespace VELKO::Board
{
/// Zooms a large crossword by pinch, mouse wheel or double tap, pans it by dragging, and brings a point of it to the
/// middle of the view. Points are in world space.
class UIWordsGridZoomController : public Component, public IPointerHandler, public IDragHandler
{
public:
    static bool EnableAutoZoom();
    static void SetEnableAutoZoom(bool enable);
    static bool TurnedOffOnFirstZoom();
    static void SetTurnedOffOnFirstZoom(bool turnedOff);

    /// True while a zoomed grid is dragged, up to the release: such a stroke is no swipe.
    static bool IsPanning() { return Time::FrameCount() <= _panningUntilFrame; }

    float CurrentZoom() const { return _gridTransform->LocalScale().x; }
    void SetMinMax(float minZoom, float maxZoom);
    /// Ends any gesture; `force` also takes the zoom back.
    void ResetStatus(bool force);

    void TranslateToTarget(const GameObject* target, bool animated, Action callback = nullptr);
    void TranslateToTarget(Vec2 target, bool animated, Action callback = nullptr);
    void TranslateToPosition(Vec2 target, float time, Action callback = nullptr);
    /// To the largest zoom or to the smallest. A zoom that another replaces does not call back.
    void ZoomToPoint(Vec2 target, bool zooming, bool animated, Action callback = nullptr);
    void ZoomToPoint(Vec2 target, float zoom, bool animated, Action callback = nullptr);
    void ZoomToPoint(Vec2 target, float zoom, float time, Action callback = nullptr);

    /// True when a press on the grid begins and false when it ends.
    Event<bool> onUseZooming;
    static inline Event<bool> onChangeAutoZooming;

    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool) override { ResetStatus(false); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// Keeps drags from the scroll view above, which only holds the grid within its limits.
    void OnDrag(const PointerEvent&) override {}

private:
    static bool CanTouch();
    void OnChangeAutoZooming(bool status);
    void OnDoubleTap();
    void CheckMultitouch();
    void CheckPinch();
    void CheckMouseZoom();
    void CheckTranslate(float speed);
    void SetZoom(float delta, float speed);
    void SetOffset(Vec2 offset);
    Vec2 PointerInWorld() const;
    Vec2 ViewCenter() const;
    void SetScale(float zoom);
    /// Scales the grid and moves it so that its point `local` lies at `world`.
    void Place(Vec2 local, Vec2 world, float zoom);
    Task ZoomByFrames(Vec2 target, float zoom, float time, Action callback);

    static inline std::int64_t _panningUntilFrame = -1;

    Ref<ScrollRect> _scrollRect;
    Ref<RectMask> _mask;
    Ref<GameObject> _gridTransform;
    float _minZoom = 1;
    float _maxZoom = 5;
    float _autoTranslateTime = 0.5f;
    float _autoZoomTime = 0.5f;
    float _zoomTouchSpeed = 1;
    float _translateTouchSpeed = 1;
    float _zoomMouseSpeed = 1;
    float _translateMouseSpeed = 1;

    std::optional<Vec2> _lastPosition;
    std::optional<float> _lastDistance;
    int _lastTouchesCount = 0;
    /// A press that began on the grid goes on, and whether the last frame knew of it.
    bool _onPointer = false;
    bool _currentPointer = false;
    DateTime _lastClickTime;
    TaskHandle _zoomTask;
};
} // namespace VELKO::Board
