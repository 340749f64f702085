/*
 * Gives cells only to the rows in view and reuses those that scroll out. Measure turns the row
 * count and paddings into the scroll extent, and PlaceCells then matches cells to rows. Scrolling
 * reaches PlaceCells through OnMoved, and a resized view through Update.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/scene/Fields.h"

namespace VELKO
{
void RecyclingList::SetRowCount(int count)
{
    _rowCount = std::max(count, 0);
    // Rows that come into view during Measure are filled by PlaceCells, so only those that had a
    // cell before need filling again.
    const auto cellsBefore = _cellsByRow;
    Measure();
    for (const auto& [row, cell] : cellsBefore)
        if (_cellsByRow.contains(row))
            ShowRow(_cellsByRow[row], row);
}

void RecyclingList::Refresh()
{
    SetRowCount(_rowCount);
}

float RecyclingList::PositionOfRow(int row, float alignment) const
{
    // Not clamped to the scroll range. With rows of 100 in a view of 500, row 10 at alignment 0.5
    // gives 10 - 200 / 100 = 8.
    return static_cast<float>(row) + (_paddingTop - (ViewportSize() - _cellSize) * alignment) / RowStep();
}

void RecyclingList::Bind(Fields& fields)
{
    ListScroller::Bind(fields);
    fields.Required("cell", _cellTemplate);
    fields.Optional("container", _container);
    fields.Optional("cellSize", _cellSize);
    fields.Optional("spacing", _spacing);
    fields.Optional("paddingTop", _paddingTop);
    fields.Optional("paddingBottom", _paddingBottom);
}

void RecyclingList::Update()
{
    if (_measuredViewport != ViewportSize())
        Measure();
    ListScroller::Update();
}

void RecyclingList::OnMoved()
{
    PlaceCells();
}

void RecyclingList::Measure()
{
    _measuredViewport = ViewportSize();
    const float length = _paddingTop + static_cast<float>(_rowCount) * RowStep() - _spacing + _paddingBottom;
    SetExtent(RowStep(), (length - ViewportSize()) / RowStep());
    // Needed even after SetExtent, which moves nothing when the offset stays the same.
    PlaceCells();
}

void RecyclingList::PlaceCells()
{
    // The upper edge of the view, measured from the top of row 0, so it is negative while the top
    // padding shows. At 250 with steps of 100 and a view of 500, rows 2 to 7 are in view.
    const float top = Position() * RowStep() - _paddingTop;
    const int first = std::max(static_cast<int>(std::floor(top / RowStep())), 0);
    const int end = std::min(static_cast<int>(std::ceil((top + ViewportSize()) / RowStep())), _rowCount);

    // Cells are released before new rows ask for one, so they can be reused at once.
    for (auto entry = _cellsByRow.begin(); entry != _cellsByRow.end();)
    {
        if (entry->first >= first && entry->first < end)
        {
            ++entry;
            continue;
        }
        GameObject* cell = _spareCells.emplace_back(entry->second);
        entry = _cellsByRow.erase(entry);
        HideCell(cell);
        cell->SetActive(false);
    }

    for (int row = first; row < end && _cellTemplate; ++row)
    {
        const bool isNew = !_cellsByRow.contains(row);
        GameObject* cell = isNew ? _cellsByRow[row] = TakeSpareCell() : _cellsByRow[row];
        const float rowCentre = static_cast<float>(row) * RowStep() + _cellSize / 2;
        // Heights count from the middle of the view: at the very top, without padding, row 0 of
        // height 100 in a view of 500 sits at 250 - 50 = 200.
        cell->SetAnchoredPosition({cell->AnchoredPosition().x, ViewportSize() / 2 + top - rowCentre});
        if (isNew)
            ShowRow(cell, row);
    }
}

GameObject* RecyclingList::TakeSpareCell()
{
    // A new cell is made only when no spare one is left.
    if (_spareCells.empty())
        _spareCells.emplace_back(_cellTemplate.Instantiate(_container ? _container.Get() : Owner()));
    GameObject* cell = _spareCells.back();
    _spareCells.pop_back();
    cell->SetActive(true);
    return cell;
}
} // namespace VELKO
