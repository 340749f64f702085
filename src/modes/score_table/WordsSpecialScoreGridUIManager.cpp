/*
 * Lays out a score level with one row per word, each hidden until it is needed, and shows the
 * points table until the first row opens. GenerateField fits the cells and builds every row up
 * front. ShowWordRow is the one place that reveals a row, whether a word is solved, a single
 * letter is opened or letter selection needs a target. _shownRows records what is open, and Update
 * refits everything when the available area changes.
 */
#include "modes/score_table/WordsSpecialScoreGridUIManager.h"

#include "foundation/helpers/CollectionExtensions.h"
#include "foundation/state/GameStateController.h"
#include "modes/rules/SpecialScoreGameModeController.h"

namespace VELKO::Modes
{
using namespace Board;

REGISTER_COMPONENT(WordsSpecialScoreGridUIManager);

namespace
{
/// The layouts stay off between changes, so that a cell's animation does not move its neighbours.
void ArrangeOnce(Component& layout)
{
    layout.SetEnabled(true);
    Layout::Rebuild(layout.Owner());
    layout.SetEnabled(false);
}
} // namespace

void WordsSpecialScoreGridUIManager::Bind(Fields& fields)
{
    UIBaseWordsGrid::Bind(fields);
    fields.Required("grid", _grid);
    fields.Required("baseRow", _baseRow);
    fields.Required("scoresDescription", _scoresDescription);
}

void WordsSpecialScoreGridUIManager::OnCreate()
{
    UIBaseWordsGrid::OnCreate();
    _rowsPoolManager = {_baseRow, _grid->Owner()};
}

void WordsSpecialScoreGridUIManager::Update()
{
    // The grid's space follows the window; rows fitted to an earlier size would be cut or run into each other.
    if (_rowSize > 0 && Owner()->Size() != _fittedArea)
        ResizeCells();
}

bool WordsSpecialScoreGridUIManager::GenerateField(Levels::LevelItem* level, const Words::WordList& words)
{
    _cols = 1;
    _rows = Count(words);
    // The last sorted word is taken as the longest, and its length is the width that all rows must
    // fit. _sortedWords must therefore be filled before this runs.
    _rowSize = Count(_sortedWords.back());
    // The table and the grid share _cellSize and _cellSpacing, so the order matters. For words of
    // 3, 4, 4, 5, 5 and 5 letters the table is fitted to three rows, then the next call fits the
    // grid to six. Swapped, the grid would be drawn with the table's sizes.
    ShowDescription(words);
    CalculateGridCellSize(_rows);
    DrawCells(level, words);
    return true;
}

void WordsSpecialScoreGridUIManager::CalculateGridCellSize(int rows)
{
    _fittedArea = Owner()->Size();
    const CellFit fit = FitCells(_fittedArea, Vec2(_rowSize, rows));
    _cellSize = fit.size;
    _cellSpacing = fit.spacing;
}

void WordsSpecialScoreGridUIManager::ShowDescription(const Words::WordList& words)
{
    std::vector<int> lengths;
    for (const std::u16string& word : words)
        if (!Contains(lengths, Count(word)))
            lengths.push_back(Count(word));
    CalculateGridCellSize(Count(lengths));

    // A copy, because entries are removed from it and the shared points table must stay whole.
    // Only lengths that occur in this level are kept.
    std::map<int, int> scores = SpecialScoreGameModeController::Scores;
    std::erase_if(scores, [&lengths](const auto& score) { return !Contains(lengths, score.first); });
    _scoresDescription->Initialize(scores, _cellSize, _cellSpacing);
}

void WordsSpecialScoreGridUIManager::DrawCells(Levels::LevelItem* level, const Words::WordList& words)
{
    // The row pointers and the list of open rows belong to the previous field and are dropped
    // before their objects return to the pools.
    _rowsDictionary.clear();
    _shownRows.clear();
    _cellsPoolManager.ClearUsedObjects();
    _rowsPoolManager.ClearUsedObjects();

    for (const std::u16string& word : words)
    {
        RowLayout* row = _rowsPoolManager.GetObject();
        for (int letter = 0; letter < Count(word); ++letter)
        {
            UILetterCell* cell = _cellsPoolManager.GetObject(row->Owner(), true);
            cell->Initialize(level, false);
            cell->Owner()->SetSize(_cellSize);
            _currentWords[word].push_back(cell);
        }
        row->Owner()->SetSize(_cellSize);
        row->SetSpacing(_cellSpacing.x);
        // The row keeps its cells while hidden, so opening it later only needs activation and one
        // arrangement.
        row->Owner()->SetActive(false);
        _rowsDictionary[word] = row;
    }
    _grid->SetSpacing(_cellSpacing.y);
}

void WordsSpecialScoreGridUIManager::ResizeCells()
{
    // Same order as in GenerateField: this call leaves the table's cell size behind, and the next
    // replaces it with the grid's.
    ShowDescription(_sortedWords);
    CalculateGridCellSize(_rows);
    for (const auto& [word, cells] : _currentWords)
        for (UILetterCell* cell : cells)
            cell->Owner()->SetSize(_cellSize);
    for (const auto& [word, row] : _rowsDictionary)
    {
        row->Owner()->SetSize(_cellSize);
        row->SetSpacing(_cellSpacing.x);
        // Hidden rows only take the new sizes; ShowWordRow arranges them when they open.
        if (IsOpenRow(word))
            ArrangeOnce(*row);
    }
    _grid->SetSpacing(_cellSpacing.y);
    UpdateView();
}

void WordsSpecialScoreGridUIManager::UpdateView()
{
    ArrangeOnce(*_grid);
}

bool WordsSpecialScoreGridUIManager::IsOpenRow(const std::u16string& word) const
{
    return Contains(_shownRows, word);
}

bool WordsSpecialScoreGridUIManager::HasAvailableRows() const
{
    // Available means open and not yet completed, so this is false while no row is open.
    return std::ranges::any_of(_shownRows, [this](const auto& word) { return !IsCompletedWord(word); });
}

void WordsSpecialScoreGridUIManager::ShowNewRow(bool largest)
{
    Words::WordList hidden = _sortedWords;
    std::erase_if(hidden, [this](const auto& word) { return IsOpenRow(word); });
    // Removing the open words keeps the sorted order, so the front is the shortest hidden word and
    // the back the longest. With everything open, nothing happens.
    if (!hidden.empty())
        ShowWordRow(largest ? hidden.back() : hidden.front());
}

void WordsSpecialScoreGridUIManager::ShowWordRow(const std::u16string& word)
{
    const auto row = _rowsDictionary.find(word);
    // Callers may ask for a row that is already open; it is neither listed twice nor arranged
    // again.
    if (row == _rowsDictionary.end() || IsOpenRow(word))
        return;
    // Tested before the word is added, so the points table is hidden once, with the first row.
    if (_shownRows.empty())
        _scoresDescription->Hide(true);
    _shownRows.push_back(word);
    row->second->Owner()->SetActive(true);
    // The row is active by now and places its own cells first; then the grid places the row among
    // the open ones.
    ArrangeOnce(*row->second);
    UpdateView();
}

bool WordsSpecialScoreGridUIManager::SetWordInCells(const std::u16string& word, const std::u16string& state,
                                                    EInventoryItem hintInventoryItem, CellsCallback callback)
{
    // The row is opened first, so that its cells are visible and in place when the base class
    // fills them.
    ShowWordRow(word);
    return UIBaseWordsGrid::SetWordInCells(word, state, hintInventoryItem, std::move(callback));
}

bool WordsSpecialScoreGridUIManager::OpenLetterCell(UILetterCell* cell, char16_t letter,
                                                    EInventoryItem hintInventoryItem, bool appear, bool openEffect,
                                                    CellCallback callback)
{
    // DrawCells gives each word its own cells, so at most one row matches. ShowWordRow does not
    // touch _currentWords, which keeps this loop valid.
    for (const auto& [word, cells] : _currentWords)
        if (Contains(cells, cell))
            ShowWordRow(word);
    return UIBaseWordsGrid::OpenLetterCell(cell, letter, hintInventoryItem, appear, openEffect, std::move(callback));
}

void WordsSpecialScoreGridUIManager::ActivateLetterSelect(EInventoryItem item, SelectCallback callback)
{
    // Selecting a letter needs an open row with something left to open, so the longest hidden word
    // is revealed if there is none.
    if (!HasAvailableRows())
        ShowNewRow(true);
    UIBaseWordsGrid::ActivateLetterSelect(item,
                                          [this, callback](const Words::WordsAtCell& words, EInventoryItem usedItem)
                                          {
                                              Invoke(callback, words, usedItem);
                                              // Checked after the callback, which may have
                                              // completed the last available row. While selection
                                              // is still on, another row is opened so the player
                                              // has a cell to choose.
                                              if (!HasAvailableRows() &&
                                                  GameStateController::Instance()->IsLetterSelect)
                                                  ShowNewRow(true);
                                          });
}
} // namespace VELKO::Modes
