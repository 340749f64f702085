#pragma once

#include "board/grid/UIBaseWordsGrid.h"
#include "modes/score_table/WordsSpecialScoreDescriptionUI.h"

namespace VELKO::Modes
{
/// The board of the score rule: a row per word, each hidden until the word is found or a hint needs it.
/// Further fields: grid, the stack of rows; baseRow; scoresDescription.
class WordsSpecialScoreGridUIManager : public Board::UIBaseWordsGrid
{
public:
    using UIBaseWordsGrid::OpenLetterCell;

    Levels::ELevelType GetTableStyle() const override { return Levels::ELevelType::SpecialScore; }
    bool SetWordInCells(const std::u16string& word, const std::u16string& state, EInventoryItem hintInventoryItem,
                        CellsCallback callback = {}) override;
    bool OpenLetterCell(Board::UILetterCell* cell, char16_t letter, EInventoryItem hintInventoryItem, bool appear,
                        bool openEffect, Board::CellCallback callback = {}) override;
    /// Makes sure, now and after each pick, that there is an unfinished row to pick from.
    void ActivateLetterSelect(EInventoryItem item, SelectCallback callback) override;
    void UpdateView() override;

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void Update() override;

private:
    bool GenerateField(Levels::LevelItem* level, const Words::WordList& words) override;
    void ShowDescription(const Words::WordList& words);
    void DrawCells(Levels::LevelItem* level, const Words::WordList& words);
    void CalculateGridCellSize(int rows);
    void ResizeCells();

    bool IsOpenRow(const std::u16string& word) const;
    bool HasAvailableRows() const;
    /// Shows the longest hidden word, or else the shortest.
    void ShowNewRow(bool largest);
    void ShowWordRow(const std::u16string& word);

    Ref<ColumnLayout> _grid;
    Prefab<RowLayout> _baseRow;
    Ref<WordsSpecialScoreDescriptionUI> _scoresDescription;
    PoolManager<RowLayout> _rowsPoolManager;
    std::map<std::u16string, Ref<RowLayout>> _rowsDictionary;
    /// The letters of the longest word.
    int _rowSize = 0;
    Vec2 _cellSize{0};
    Vec2 _cellSpacing{0};
    /// The grid's size that the cells were fitted to.
    Vec2 _fittedArea{0};
    Words::WordList _shownRows;
};
} // namespace VELKO::Modes
