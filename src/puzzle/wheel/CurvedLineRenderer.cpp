/*
 * Draws a smoothed line through child objects that serve as control points. _linePoints holds the
 * line in order, and _createdPoints is a pool of switched-off points that AddPoint uses before
 * creating new ones. SetPointsToLine passes the positions through LineSmoother to the
 * LineRenderer. AddPoint and ClearLine change only the points, so the drawn line follows with the
 * next SetPointsToLine.
 */
#include "puzzle/wheel/CurvedLineRenderer.h"

#include "puzzle/wheel/LineSmoother.h"

namespace VELKO::Words
{
REGISTER_COMPONENT(CurvedLinePoint);
REGISTER_COMPONENT(CurvedLineRenderer);

// Asking also stores the new position, so a second call without movement answers false.
bool CurvedLinePoint::IsMoved()
{
    const Vec2 position = Owner()->Position();
    return std::exchange(_lastPosition, position) != position;
}

void CurvedLineRenderer::Bind(Fields& fields)
{
    fields.Optional("lineSegmentSize", _lineSegmentSize);
    fields.Optional("lineWidth", _lineWidth);
    fields.Optional("useCustomEndWidth", _useCustomEndWidth);
    fields.Optional("endWidth", _endWidth);
}

void CurvedLineRenderer::OnCreate()
{
    _lineRenderer = GetComponent<LineRenderer>();
    GetPoints();
}

CurvedLinePoint* CurvedLineRenderer::AddPoint()
{
    CurvedLinePoint* point = GetPoint();
    if (const std::size_t count = _linePoints.size(); count > 0)
    {
        const Vec2 last = _linePoints.back()->Owner()->Position();
        // A new point repeats the last step: after (0, 0) and (3, 1) it lands on (6, 2). With a
        // single point there is no step yet, so it goes one unit to the right.
        const Vec2 step = count > 1 ? last - _linePoints[count - 2]->Owner()->Position() : Vec2(1, 0);
        point->Owner()->SetPosition(last + step);
    }
    _linePoints.push_back(point);
    return point;
}

CurvedLinePoint* CurvedLineRenderer::GetPoint()
{
    if (_createdPoints.empty())
        return GameObject::Create(fmt::format("LinePoint{}", _linePoints.size()), Owner())
            ->AddComponent<CurvedLinePoint>();

    CurvedLinePoint* point = _createdPoints.front();
    _createdPoints.pop_front();
    point->SetEnabled(true);
    point->Owner()->SetActive(true);
    // GetPoints rebuilds the line from the children, so a reused point moves behind its siblings
    // to stay at the end.
    point->Owner()->SetAsLastSibling();
    return point;
}

void CurvedLineRenderer::PutPoint(CurvedLinePoint* point)
{
    _createdPoints.push_back(point);
    point->SetEnabled(false);
    point->Owner()->SetActive(false);
}

void CurvedLineRenderer::RemovePoint(CurvedLinePoint* point)
{
    // A point that is not in the line may already be in the pool and must not enter it twice.
    if (!point || std::erase(_linePoints, point) == 0)
        return;
    PutPoint(point);
    SetPointsToLine();
}

void CurvedLineRenderer::ClearLine(bool force)
{
    for (CurvedLinePoint* point : std::exchange(_linePoints, {}))
        if (point)
            PutPoint(point);
    // By now the pool also holds the points just taken off the line, so `force` destroys both.
    if (force)
        for (CurvedLinePoint* point : std::exchange(_createdPoints, {}))
            Destroy(point->Owner());
}

void CurvedLineRenderer::GetPoints()
{
    _linePoints.clear();
    // Pooled points are still children; being disabled keeps them out of the line.
    for (CurvedLinePoint* point : Owner()->GetComponentsInChildren<CurvedLinePoint>())
        if (point->IsEnabled())
            _linePoints.push_back(point);
}

void CurvedLineRenderer::UpdatePoints()
{
    GetPoints();
    SetPointsToLine();
}

bool CurvedLineRenderer::IsMoved()
{
    // Evaluated before the positions, so _lastCount is updated whichever way the test ends. The
    // count matters because removing a point leaves the others unmoved.
    const bool countChanged = std::exchange(_lastCount, _linePoints.size()) != _linePoints.size();
    return std::ranges::any_of(_linePoints, &CurvedLinePoint::IsMoved) || countChanged;
}

void CurvedLineRenderer::SetPointsToLine()
{
    if (!IsMoved())
        return;
    _currentLinePoints.clear();
    for (const auto& point : _linePoints)
        _currentLinePoints.push_back(point->Owner()->Position());
    LineSmoother::SmoothLine(_currentLinePoints, _lineSegmentSize, _smoothedPoints);
    _lineRenderer->SetPoints(_smoothedPoints);
    _lineRenderer->SetWidth(_lineWidth, _useCustomEndWidth ? _endWidth : _lineWidth);
}
} // namespace VELKO::Words
