#pragma once

#include "engine/Engine.h"
#include "foundation/screens/EScreenState.h"

namespace VELKO::Screens
{
/// Moves and scales a popup's panel through the points <Show> or <Hide>, and holds the popup's state.
class ScreenTweener : public Component
{
public:
    struct Point
    {
        void Bind(Fields& fields);

        /// The length of the step that ends here.
        float Delay = 0;
        Vec2 AnchoredPosition{0};
        Ease AnchoredPositionEase = Ease::Linear;
        Vec2 Scale{1};
        Ease ScaleEase = Ease::Linear;
    };

    EScreenState ScreenState() const { return _screenState; }
    /// Announces every write, also one that changes nothing.
    void SetScreenState(EScreenState state);
    bool CanShow() const { return _screenState == EScreenState::CLOSE; }
    bool CanHide() const { return _screenState == EScreenState::OPEN; }

    /// The callback of a refused or interrupted transition never runs.
    void Show(bool animated, bool force, Action callback = nullptr);
    void Hide(bool animated, bool force, Action callback = nullptr);

    Event<EScreenState> onScreenStateChange;

    void Bind(Fields& fields) override;
    /// Starts hidden. A popup calls this ahead of its own set-up; only the first call counts.
    void OnCreate() override;

private:
    void Animate(const std::vector<Point>& points, EScreenState endState, Action callback);
    void Jump(Vec2 position, EScreenState endState, Action callback);

    Ref<GameObject> _rectTransform;
    std::vector<Point> _pointsShow;
    std::vector<Point> _pointsHide;
    EScreenState _screenState = EScreenState::NONE;
    Sequence _sequence;
};
} // namespace VELKO::Screens
