/*
 * Builds the points table from pooled rows and cells, with one row for each word length. The
 * table's Initialize collects as many cells as the length and hands them to the row, which spreads
 * the points over them and sets its own size. Show and Hide share one fade, so the later call
 * replaces the earlier.
 */
#include "modes/score_table/WordsSpecialScoreDescriptionUI.h"

#include "foundation/helpers/CollectionExtensions.h"

namespace VELKO::Modes
{
REGISTER_COMPONENT(WordsSpecialScoreCellUI);
REGISTER_COMPONENT(WordsSpecialScoreRowUI);
REGISTER_COMPONENT(WordsSpecialScoreDescriptionUI);

void WordsSpecialScoreCellUI::Initialize(const std::string& score)
{
    _scoreText->SetText(score);
    // Cells come from a pool, so text and visibility are both set on every use.
    _scoreText->SetEnabled(!score.empty());
}

std::vector<std::string> WordsSpecialScoreRowUI::SpreadScore(int score, int boxes)
{
    const std::string text = fmt::format("+{}", score);
    // With 12 points in two boxes, "+12" is one character too long, so the surplus is 1 and the
    // boxes show "+" and "12". With four boxes they show "+", "1", "2" and nothing.
    const int surplus = std::max(Count(text) - boxes, 0);
    std::vector<std::string> pieces(boxes);
    for (int box = 0, position = 0; box < boxes && position < Count(text); ++box)
    {
        pieces[box] = text.substr(position, box == 1 ? 1 + surplus : 1);
        position += Count(pieces[box]);
    }
    return pieces;
}

void WordsSpecialScoreRowUI::Initialize(const std::vector<WordsSpecialScoreCellUI*>& cells, int score, Vec2 cellSize,
                                        float spacing)
{
    const int boxes = Count(cells);
    const std::vector<std::string> pieces = SpreadScore(score, boxes);
    for (int i = 0; i < boxes; ++i)
        cells[i]->Initialize(pieces[i]);
    _cellsLayoutGroup->SetSpacing(spacing);
    // Spacing lies only between boxes: three boxes 50 wide with spacing 10 make 170.
    Owner()->SetSize({cellSize.x * boxes + spacing * (boxes - 1), cellSize.y});
}

void WordsSpecialScoreDescriptionUI::Bind(Fields& fields)
{
    fields.Required("mainCanvasGroup", _mainCanvasGroup);
    fields.Required("rowsLayoutGroup", _rowsLayoutGroup);
    fields.Required("baseRow", _baseRow);
    fields.Required("baseCell", _baseCell);
    fields.Optional("timeShowHide", _timeShowHide);
}

void WordsSpecialScoreDescriptionUI::OnCreate()
{
    _rowsPoolManager = {_baseRow, _rowsLayoutGroup->Owner()};
    // No common parent is given, since each cell is requested for the row it belongs to.
    _cellsPoolManager = {_baseCell, nullptr};
}

void WordsSpecialScoreDescriptionUI::Initialize(const std::map<int, int>& scores, Vec2 cellSize, Vec2 cellSpacing)
{
    _cellsPoolManager.ClearUsedObjects();
    _rowsPoolManager.ClearUsedObjects();
    // The map is ordered by key, so the shortest words come first.
    for (const auto& [length, points] : scores)
    {
        WordsSpecialScoreRowUI* row = _rowsPoolManager.GetObject();
        std::vector<WordsSpecialScoreCellUI*> cells;
        for (int i = 0; i < length; ++i)
        {
            cells.push_back(_cellsPoolManager.GetObject(row->RootCellsTransform(), true));
            cells.back()->Owner()->SetSize(cellSize);
        }
        row->Initialize(cells, points, cellSize, cellSpacing.x);
    }
}

void WordsSpecialScoreDescriptionUI::Show(bool animated)
{
    // A fade left over from Hide would go on to deactivate the object that is being shown.
    _fade.Kill();
    Owner()->SetActive(true);
    if (animated)
        _fade = Tweens::Fade(_mainCanvasGroup, 1, _timeShowHide);
    else
        _mainCanvasGroup->SetAlpha(1);
}

void WordsSpecialScoreDescriptionUI::Hide(bool animated)
{
    _fade.Kill();
    // Deactivation waits for the end of the fade, which would not be visible on an inactive
    // object.
    if (animated)
        _fade = Tweens::Fade(_mainCanvasGroup, 0, _timeShowHide).OnComplete([this] { Owner()->SetActive(false); });
    else
        _mainCanvasGroup->SetAlpha(0);
}
} // namespace VELKO::Modes
