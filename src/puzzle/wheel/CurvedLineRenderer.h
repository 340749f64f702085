#pragma once

#include "engine/Engine.h"

namespace VELKO::Words
{
/// A movable point of a curved line; a child of the line's object.
class CurvedLinePoint : public Component
{
public:
    /// Whether it has moved since this was last asked.
    bool IsMoved();

private:
    Vec2 _lastPosition{0};
};

/// Feeds the LineRenderer on its object with a smooth curve through its points.
/// Fields, in world units: lineSegmentSize, lineWidth, useCustomEndWidth, endWidth.
class CurvedLineRenderer : public Component
{
public:
    const std::vector<Ref<CurvedLinePoint>>& LinePoints() const { return _linePoints; }

    /// Appends a point that continues the line's last step.
    CurvedLinePoint* AddPoint();
    void RemovePoint(CurvedLinePoint* point);
    /// `force` destroys the points instead of keeping them for reuse.
    void ClearLine(bool force);
    /// Takes the points anew from the children and redraws.
    void UpdatePoints();

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void LateUpdate() override { SetPointsToLine(); }

private:
    CurvedLinePoint* GetPoint();
    void PutPoint(CurvedLinePoint* point);
    void GetPoints();
    bool IsMoved();
    void SetPointsToLine();

    float _lineSegmentSize = 0.15f;
    float _lineWidth = 0.1f;
    bool _useCustomEndWidth = false;
    float _endWidth = 0.1f;
    Ref<LineRenderer> _lineRenderer;
    std::vector<Ref<CurvedLinePoint>> _linePoints;
    std::deque<Ref<CurvedLinePoint>> _createdPoints;
    std::vector<Vec2> _currentLinePoints;
    std::vector<Vec2> _smoothedPoints;
    std::size_t _lastCount = 0;
};
} // namespace VELKO::Words
