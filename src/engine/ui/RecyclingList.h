#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/ListScroller.h"

namespace VELKO
{
/// A vertical list of equally high rows in which only those in view have a cell. A subclass fills the cells, which
/// hang from the centre of the list's object.
class RecyclingList : public ListScroller
{
public:
    int RowCount() const { return _rowCount; }
    /// Also fills every cell in view again.
    void SetRowCount(int count);
    void Refresh();
    /// The position at which a row lies at this fraction of the view, from 0 at the top to 1 at the bottom.
    float PositionOfRow(int row, float alignment) const;

    float CellSize() const { return _cellSize; }
    float ViewportSize() const { return Owner()->Size().y; }
    float Spacing() const { return _spacing; }

    void Bind(Fields& fields) override;
    void Update() override;

protected:
    /// The cell is active and in its place.
    virtual void ShowRow(GameObject* cell, int row) = 0;
    /// The cell has left the view and is about to be deactivated.
    virtual void HideCell(GameObject* /*cell*/) {}

private:
    void OnMoved() override;
    void Measure();
    void PlaceCells();
    GameObject* TakeSpareCell();
    float RowStep() const { return std::max(_cellSize + _spacing, 1.0f); }

    Prefab<GameObject> _cellTemplate;
    /// The cells' parent, where the list's own object has other children to draw above them.
    Ref<GameObject> _container;
    float _cellSize = 100;
    float _spacing = 0;
    float _paddingTop = 0;
    float _paddingBottom = 0;

    int _rowCount = 0;
    float _measuredViewport = 0;
    std::map<int, Ref<GameObject>> _cellsByRow;
    std::vector<Ref<GameObject>> _spareCells;
};
} // namespace VELKO
