/*
 * Draws each word as a row of cells, in one column or two, sized to fit the grid's rectangle.
 * Counting, fitting and drawing must run in that order, as each uses what the one before stored.
 * Layout components place the rows and cells and are then switched off, so whatever changes sizes
 * has to switch them on again. Update does this through ResizeCells when the rectangle changes,
 * keeping the same cells and words.
 */
#include "board/grid/WordsPlainGridUIManager.h"

#include "foundation/helpers/CollectionExtensions.h"
#include "foundation/tasks/CoroutineExecutor.h"
#include "rewards/weekly_phrases/WeeklyPhrasesController.h"

namespace VELKO::Board
{
REGISTER_COMPONENT(WordsPlainGridUIManager);

void WordsPlainGridUIManager::Bind(Fields& fields)
{
    UIBaseWordsGrid::Bind(fields);
    fields.Required("leftGrid", _leftGrid);
    fields.Required("rightGrid", _rightGrid);
    fields.Required("baseRow", _baseRow);
    fields.Optional("wordsForOneColumn", _wordsForOneColumn);
}

void WordsPlainGridUIManager::OnCreate()
{
    UIBaseWordsGrid::OnCreate();
    // Needs _baseRow, so Bind has to run first.
    _rowsPoolManager = {_baseRow, nullptr};
}

void WordsPlainGridUIManager::Update()
{
    // The grid's space follows the window; cells fitted to an earlier size would be cut or run into each other.
    if (_rowSize > 0 && Owner()->Size() != _fittedArea)
        ResizeCells();
}

bool WordsPlainGridUIManager::GenerateField(Levels::LevelItem* level, const Words::WordList& words)
{
    CalculateCellsCount();
    CalculateGridCellSize();
    DrawCells(level, words);
    return true;
}

void WordsPlainGridUIManager::CalculateCellsCount()
{
    // Seven words with a limit of 5 make 2 columns of 4 rows, the right one a word short. Each
    // column's width is taken from its last word, so _sortedWords must run from short to long:
    // with last words of 4 and 6 letters, _colSize is {5, 6} and _rowSize 11, one cell being the
    // gap.
    const int words = Count(_sortedWords);
    _cols = words > _wordsForOneColumn ? 2 : 1;
    _rows = (words + _cols - 1) / _cols;
    _colSize = {Count(_sortedWords[_rows - 1]) + _cols - 1, _cols > 1 ? Count(_sortedWords.back()) : 0};
    _rowSize = _colSize[0] + _colSize[1];
}

void WordsPlainGridUIManager::CalculateGridCellSize()
{
    // Remembered so that Update refits only after a real change of size.
    _fittedArea = Owner()->Size();
    const CellFit fit = FitCells(_fittedArea, Vec2(_rowSize, _rows));
    _cellSize = fit.size;
    _cellSpacing = fit.spacing;
}

void WordsPlainGridUIManager::DrawCells(Levels::LevelItem* level, const Words::WordList& words)
{
    _cellsPoolManager.ClearUsedObjects(false);
    _rowsPoolManager.ClearUsedObjects(false);

    for (int i = 0; i < Count(words); ++i)
    {
        const std::u16string& word = words[i];
        // The first _rows words go left, so `words` must be in the order of _sortedWords that the
        // widths were counted from.
        GameObject* row = AddRow(i < _rows ? *_leftGrid : *_rightGrid);
        CellList& cells = _currentWords[word];
        for (int letter = 0; letter < Count(word); ++letter)
        {
            UILetterCell* cell = _cellsPoolManager.GetObject(row, true);
            cell->Initialize(level, Rewards::WeeklyPhrasesController::Instance()->IsLetterCell(word, letter));
            cell->Owner()->SetSize(_cellSize);
            cells.push_back(cell);
        }
    }
    // An empty row keeps the two columns level.
    if (Count(words) < _cols * _rows)
        AddRow(*_rightGrid);

    ArrangeColumns();
    _cellsPoolManager.DisableCreatedObjects();
    _rowsPoolManager.DisableCreatedObjects();
    UpdateView();
}

GameObject* WordsPlainGridUIManager::AddRow(ColumnLayout& column)
{
    RowLayout* row = _rowsPoolManager.GetObject(column.Owner(), true);
    row->Owner()->SetSize(_cellSize);
    row->SetSpacing(_cellSpacing.x);
    // A reused row may still have its layout switched off by FreezeLayouts.
    row->SetEnabled(true);
    return row->Owner();
}

void WordsPlainGridUIManager::ArrangeColumns()
{
    const float leftLetters = Count(_sortedWords[_rows - 1]);
    // Shares the width by letters, without the gap: 4 and 6 letters split at 0.4. With one column
    // _colSize[1] is 0, so the split is 1 and the left column takes everything.
    const float split = leftLetters / (leftLetters + _colSize[1]);
    _leftGrid->Owner()->SetAnchors({0, 0}, {split, 1});
    _rightGrid->Owner()->SetAnchors({split, 0}, {1, 1});
    _rightGrid->Owner()->SetActive(_cols > 1);
    _leftGrid->SetSpacing(_cellSpacing.y);
    _rightGrid->SetSpacing(_cellSpacing.y);
}

void WordsPlainGridUIManager::ResizeCells()
{
    CalculateGridCellSize();
    for (const auto& [word, cells] : _currentWords)
        for (UILetterCell* cell : cells)
            cell->Owner()->SetSize(_cellSize);
    for (const auto& row : _rowsPoolManager.UsedItems())
    {
        row->Owner()->SetSize(_cellSize);
        row->SetSpacing(_cellSpacing.x);
        // Frozen rows would keep their cells at the old places despite the new sizes.
        row->SetEnabled(true);
    }
    ArrangeColumns();
    UpdateView();
}

void WordsPlainGridUIManager::UpdateView()
{
    _leftGrid->SetEnabled(true);
    _rightGrid->SetEnabled(true);
    // Deferred so that the layouts can first arrange the new sizes; freezing at once would fix the
    // cells where they were.
    CoroutineExecutor::Perform([this] { FreezeLayouts(); }, 0, this);
}

void WordsPlainGridUIManager::FreezeLayouts()
{
    _leftGrid->SetEnabled(false);
    _rightGrid->SetEnabled(false);
    // UpdateView wakes only the two columns; rows stay frozen until AddRow or ResizeCells enables
    // them.
    for (const auto& row : _rowsPoolManager.UsedItems())
        row->SetEnabled(false);
}
} // namespace VELKO::Board
