/*
 * Plays the entrance or exit of a panel and holds the state that goes with it. Show and Hide stop
 * the running sequence and announce OPENING or CLOSING; Animate then steps through the points, or
 * Jump sets the end pose at once. Both announce the end state before they run the callback, so
 * listeners hear of the change ahead of the caller.
 */
#include "foundation/screens/ScreenTweener.h"

namespace VELKO::Screens
{
REGISTER_COMPONENT(ScreenTweener);

void ScreenTweener::Point::Bind(Fields& fields)
{
    fields.Optional("delay", Delay);
    fields.Optional("at", AnchoredPosition);
    fields.Optional("atEase", AnchoredPositionEase);
    fields.Optional("scale", Scale);
    fields.Optional("scaleEase", ScaleEase);
}

void ScreenTweener::SetScreenState(EScreenState state)
{
    // Stored first, so that a listener asking ScreenState() gets the new value.
    _screenState = state;
    onScreenStateChange(state);
}

void ScreenTweener::Show(bool animated, bool force, Action callback)
{
    if (!CanShow() && !force)
        return;
    // Must stop before the new transition begins, or the old sequence would later set its own end
    // state over the new one.
    _sequence.Kill();
    SetScreenState(EScreenState::OPENING);
    if (animated)
        Animate(_pointsShow, EScreenState::OPEN, std::move(callback));
    else
        Jump(Vec2(0), EScreenState::OPEN, std::move(callback));
}

void ScreenTweener::Hide(bool animated, bool force, Action callback)
{
    if (!CanHide() && !force)
        return;
    _sequence.Kill();
    SetScreenState(EScreenState::CLOSING);
    if (animated)
        Animate(_pointsHide, EScreenState::CLOSE, std::move(callback));
    else
        Jump(_pointsHide.back().AnchoredPosition, EScreenState::CLOSE, std::move(callback));
}

void ScreenTweener::Bind(Fields& fields)
{
    _rectTransform = Owner();
    fields.Optional("panel", _rectTransform);
    fields.Records("Show", _pointsShow);
    fields.Records("Hide", _pointsHide);
    // Animate reads the first point and an unanimated Hide the last, so neither list may be empty;
    // a default point fills the gap after the report.
    for (auto* points : {&_pointsShow, &_pointsHide})
        if (points->empty())
        {
            fields.Source().Report("<ScreenTweener> needs at least one <Show> and one <Hide>");
            points->emplace_back();
        }
}

void ScreenTweener::OnCreate()
{
    // Set-up ends in CLOSE, so a second call returns here and cannot hide a popup that has since
    // opened.
    if (_screenState != EScreenState::NONE)
        return;
    SetScreenState(EScreenState::OPEN);
    Hide(false, true);
}

void ScreenTweener::Animate(const std::vector<Point>& points, EScreenState endState, Action callback)
{
    // The first point is only the starting pose and its Delay is unused. Delays of 0, 0.3 and 0.2
    // make two steps that last 0.5 together, moving and scaling side by side. A single point makes
    // no step, just the end callback.
    _rectTransform->SetAnchoredPosition(points.front().AnchoredPosition);
    _rectTransform->SetLocalScale(points.front().Scale);
    _sequence = Sequence(this);
    for (const Point& point : std::span(points).subspan(1))
        _sequence
            .Append(Tweens::AnchorPos(_rectTransform, point.AnchoredPosition, point.Delay)
                        .SetEase(point.AnchoredPositionEase))
            .Join(Tweens::Scale(_rectTransform, point.Scale, point.Delay).SetEase(point.ScaleEase));
    _sequence.AppendCallback(
        [this, endState, callback]
        {
            SetScreenState(endState);
            Invoke(callback);
        });
}

void ScreenTweener::Jump(Vec2 position, EScreenState endState, Action callback)
{
    _rectTransform->SetAnchoredPosition(position);
    // The scale in the points plays no part without animation.
    _rectTransform->SetLocalScale(1);
    SetScreenState(endState);
    Invoke(std::move(callback));
}
} // namespace VELKO::Screens
