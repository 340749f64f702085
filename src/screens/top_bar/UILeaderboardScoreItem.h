#pragma once

#include "engine/Engine.h"

namespace VELKO::Screens
{

/// A label with earned leaderboard points, which hides itself after its flight.
class UILeaderboardScoreItem : public Component
{
public:
    /// Positions are in the world of the label's canvas. It starts beside `start`, on the side of `startAnchor`.
    void Fly(Vec2 start, Vec2 end, Vec2 startSize, ELayoutAlign startAnchor, int score, Action callback);
    /// Pops up in the middle and rises away.
    void Fly(int score, Action callback);

    void Bind(Fields& fields) override;

private:
    Vec2 GetAnchoredByPositionType(ELayoutAlign anchor) const;
    void Begin(int score, Action callback);

    Ref<CanvasGroup> _canvasGroup;
    Ref<Text> _text;
    float _time = 1;
    Sequence _sequence;
};

} // namespace VELKO::Screens
