#pragma once

#include "board/grid/UIBaseWordsGrid.h"

namespace VELKO::Board
{
/// Every word on a row of its own, in one column or two.
/// Further fields: leftGrid, rightGrid, baseRow, wordsForOneColumn.
class WordsPlainGridUIManager : public UIBaseWordsGrid
{
public:
    Levels::ELevelType GetTableStyle() const override { return Levels::ELevelType::Plain; }
    void UpdateView() override;

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void Update() override;

protected:
    bool GenerateField(Levels::LevelItem* level, const Words::WordList& words) override;
    virtual void CalculateCellsCount();
    virtual void CalculateGridCellSize();
    virtual void DrawCells(Levels::LevelItem* level, const Words::WordList& words);

    Ref<ColumnLayout> _leftGrid;
    Ref<ColumnLayout> _rightGrid;
    int _wordsForOneColumn = 5;
    PoolManager<RowLayout> _rowsPoolManager;
    /// Cells across the left column with its gap, across the right one, and across both.
    std::array<int, 2> _colSize{};
    int _rowSize = 0;
    Vec2 _cellSize{0};
    Vec2 _cellSpacing{0};
    /// The grid's size that the cells were fitted to.
    Vec2 _fittedArea{0};

private:
    GameObject* AddRow(ColumnLayout& column);
    void ArrangeColumns();
    void FreezeLayouts();
    void ResizeCells();

    Prefab<RowLayout> _baseRow;
};
} // namespace VELKO::Board
