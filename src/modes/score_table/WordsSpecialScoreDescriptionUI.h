#pragma once

#include "foundation/tasks/PoolManager.h"

namespace VELKO::Modes
{
/// One box of the points table. Field: scoreText.
class WordsSpecialScoreCellUI : public Component
{
public:
    /// Without a text the box is empty.
    void Initialize(const std::string& score = "");
    void Bind(Fields& fields) override { fields.Required("scoreText", _scoreText); }

private:
    Ref<Text> _scoreText;
};

/// One line of the points table: as many boxes as the word has letters, with the points written across them.
/// Field: cellsLayoutGroup.
class WordsSpecialScoreRowUI : public Component
{
public:
    /// What each of `boxes` shows of "+score". Where they are too few, the second takes the surplus.
    static std::vector<std::string> SpreadScore(int score, int boxes);

    GameObject* RootCellsTransform() const { return _cellsLayoutGroup->Owner(); }
    void Initialize(const std::vector<WordsSpecialScoreCellUI*>& cells, int score, Vec2 cellSize, float spacing);
    void Bind(Fields& fields) override { fields.Required("cellsLayoutGroup", _cellsLayoutGroup); }

private:
    Ref<RowLayout> _cellsLayoutGroup;
};

/// The table of what words earn, which stands on the board until the first letter opens.
/// Fields: mainCanvasGroup, rowsLayoutGroup, baseRow, baseCell, timeShowHide.
class WordsSpecialScoreDescriptionUI : public Component
{
public:
    /// `scores` holds the points by word length.
    void Initialize(const std::map<int, int>& scores, Vec2 cellSize, Vec2 cellSpacing);
    void Show(bool animated);
    void Hide(bool animated);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<CanvasGroup> _mainCanvasGroup;
    float _timeShowHide = 0.25f;
    Ref<ColumnLayout> _rowsLayoutGroup;
    Prefab<WordsSpecialScoreRowUI> _baseRow;
    Prefab<WordsSpecialScoreCellUI> _baseCell;
    PoolManager<WordsSpecialScoreRowUI> _rowsPoolManager;
    PoolManager<WordsSpecialScoreCellUI> _cellsPoolManager;
    Tween _fade;
};
} // namespace VELKO::Modes
