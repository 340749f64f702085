/*
 * Turns a level's words into a crossword of pooled cells and lets the play zoom over it.
 * GenerateField runs its steps in a fixed order, since the fitting, the drawing and the zoom
 * limits all read the _cols and _rows that CalculateCellsCount derives from the layout. Cells are
 * anchored as fractions of one square root, so Update only has to resize that square and never
 * redraws. The zoom calls depend on CanZoom and on an auto-zoom switch that is static in the zoom
 * controller, not held per grid.
 */
#include "board/grid/WordsCrossUIManager.h"

#include "board/zoom/UIWordsGridZoomController.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "puzzle/crossword/CrosswordsAlgorithm2.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO::Board
{
using namespace Words;

REGISTER_COMPONENT(WordsCrossUIManager);

namespace
{
/// A crossword can be zoomed from this many cells across; the more it has, the further.
constexpr int CellsForZoom = 9;
constexpr float ZoomPerCell = 0.15f;

std::optional<CrossWordModel> LayOut(const WordList& words, std::optional<int> seed)
{
    using Generator = CrosswordsAlgorithm2;
    if (seed)
        return Generator().GenerateCrossWord(words, Generator::GameBoardSize, *seed);
    return Generator().Generate(words, Generator::GameBoardSize, Generator::GameIterations, Generator::GameSeedStep);
}

// The second flag makes this happen once only: if auto-zoom is enabled again later, the early
// return leaves it on.
void TurnOffAutoZoomAfterFirstUse()
{
    if (UIWordsGridZoomController::TurnedOffOnFirstZoom() || !UIWordsGridZoomController::EnableAutoZoom())
        return;
    UIWordsGridZoomController::SetEnableAutoZoom(false);
    UIWordsGridZoomController::SetTurnedOffOnFirstZoom(true);
}
} // namespace

void WordsCrossUIManager::Bind(Fields& fields)
{
    UIBaseWordsGrid::Bind(fields);
    fields.Required("cellsRootRectTransform", _cellsRootRectTransform);
    fields.Optional("maxCellSize", _maxCellSize);
    fields.Optional("zoomController", _zoomController);
}

void WordsCrossUIManager::OnCreate()
{
    UIBaseWordsGrid::OnCreate();
    if (_zoomController)
        _zoomController->onUseZooming.Add(this, &WordsCrossUIManager::OnZooming);
    if (const auto controller = SelectorLettersController::Instance())
        controller->onWordsSolved.Add(this, &WordsCrossUIManager::OnWordsSolved);
}

bool WordsCrossUIManager::GenerateField(Levels::LevelItem* level, const WordList& words)
{
    auto layout = LayOut(words, level->Seed);
    // The layout seeded the shared generator; without this, all later chance would repeat with the level.
    Random::InitState(Clock::UtcNow().Millisecond());
    // A layout that lost even one word counts as a failure. Returning here leaves the previous
    // _crossWord, counts and cells as they were.
    if (!layout || layout->CrossedWords.size() < words.size())
        return false;

    _crossWord = std::move(*layout);
    CalculateCellsCount();
    FitCellsRoot();
    DrawCells();
    InitializeZooming();
    return true;
}

void WordsCrossUIManager::CalculateCellsCount()
{
    // Layout coordinates may start anywhere, even below zero. With words starting at x -3 and 2,
    // the corner is -3 and they move to 0 and 5; a four-letter horizontal word from 5 then ends at
    // 8, so _cols is at least 9.
    GridPoint corner = _crossWord.CrossedWords.front().StartingPosition;
    for (const auto& word : _crossWord.CrossedWords)
        corner = {std::min(corner.x, word.StartingPosition.x), std::min(corner.y, word.StartingPosition.y)};

    _cols = 0;
    _rows = 0;
    for (auto& word : _crossWord.CrossedWords)
    {
        word.StartingPosition = {word.StartingPosition.x - corner.x, word.StartingPosition.y - corner.y};
        const GridPoint last = word.StartingPosition.Moved(word.WordDirection, word.Size() - 1);
        _cols = std::max(_cols, last.x + 1);
        _rows = std::max(_rows, last.y + 1);
    }
}

void WordsCrossUIManager::FitCellsRoot()
{
    // Update calls this before a field exists too, when there are no counts to divide by.
    if (_cols == 0)
        return;
    const Vec2 area = Owner()->Size();
    // An area of 900 by 600 with 6 columns and 5 rows allows 150 and 120, so cells are 120 and the
    // square is 720. The square may be taller than the area; the 720 by 600 crossword inside it
    // still fits.
    const float cellSize = std::min({area.x / _cols, area.y / _rows, _maxCellSize});
    const Vec2 square(cellSize * std::max(_cols, _rows));
    if (_cellsRootRectTransform->Size() != square)
        _cellsRootRectTransform->SetSize(square);
}

void WordsCrossUIManager::DrawCells()
{
    _cellsPoolManager.ClearUsedObjects(false);
    // Must be emptied before the loop, or GetCell would hand out the previous field's cells for
    // equal positions.
    _currentCells.clear();
    const float side = 1.f / std::max(_cols, _rows);
    for (const auto& word : _crossWord.CrossedWords)
    {
        CellList& cells = _currentWords[word.Word];
        for (int i = 0; i < word.Size(); ++i)
            cells.push_back(GetCell(word.StartingPosition.Moved(word.WordDirection, i), side));
    }
    _cellsPoolManager.DisableCreatedObjects();
}

UILetterCell* WordsCrossUIManager::GetCell(GridPoint position, float side)
{
    // The reference points into the map, so assigning it below registers the cell. A crossing word
    // then finds it here, and both words share one cell.
    Ref<UILetterCell>& cell = _currentCells[position];
    if (cell)
        return cell;

    cell = _cellsPoolManager.GetObject(_cellsRootRectTransform, true);
    const int across = std::max(_cols, _rows);
    const Vec2 centring = Vec2(across - _cols, across - _rows) / 2.f;
    // Grid y counts down while anchors count up, hence the flip. With 6 columns and 4 rows, side
    // is 1/6 and centring is (0, 1), so cell (0, 0) gets the corner (0, 4/6) and one empty row
    // stays above it.
    const Vec2 corner(side * (position.x + centring.x), 1 - side * (position.y + 1 + centring.y));
    cell->Owner()->SetAnchors(corner, corner + side);
    cell->Owner()->SetOffsets(Vec2(0), Vec2(0));
    return cell;
}

EWordDirection WordsCrossUIManager::GetWordDirection(const std::u16string& word) const
{
    const auto found = std::ranges::find(_crossWord.CrossedWords, word, &CrossWordModel::CrossedWord::Word);
    return found != _crossWord.CrossedWords.end() ? found->WordDirection : EWordDirection::Horizontal;
}

void WordsCrossUIManager::InitializeZooming()
{
    if (!_zoomController)
        return;
    const int across = std::max(_cols, _rows);
    // Nine cells across give a maximum of 1.35, twelve give 1.8. Below nine the controller is
    // disabled, which turns CanZoom false and so silences the zoom calls.
    if (across >= CellsForZoom)
        _zoomController->SetMinMax(1, across * ZoomPerCell);
    _zoomController->SetEnabled(across >= CellsForZoom);
    _zoomController->ResetStatus(true);
    _zoomUsing = false;
}

bool WordsCrossUIManager::CanZoom() const
{
    return _zoomController && _zoomController->IsEnabled();
}

void WordsCrossUIManager::ZoomToWord(const std::u16string& word, bool animated, Action callback)
{
    const CellList& cells = GetLetterCells(word);
    if (!CanZoom() || !UIWordsGridZoomController::EnableAutoZoom() || cells.empty())
        return Invoke(callback);
    // Aims at the middle cell, index 2 for words of four or five letters, and passes the word's
    // length along. The callback now belongs to the controller.
    _zoomController->ZoomToPoint(cells[cells.size() / 2]->Owner()->Position(), static_cast<float>(cells.size()),
                                 animated, std::move(callback));
    TurnOffAutoZoomAfterFirstUse();
}

void WordsCrossUIManager::TranslateToLetter(const std::u16string& word, int charIndex, bool animated)
{
    TranslateToCell(GetLetterCell(word, charIndex), animated);
}

void WordsCrossUIManager::TranslateToCell(UILetterCell* cell, bool animated)
{
    if (cell && CanZoom() && UIWordsGridZoomController::EnableAutoZoom())
        _zoomController->TranslateToTarget(cell->Owner(), animated);
}

bool WordsCrossUIManager::ZoomOut(bool force, Action callback)
{
    // `force` overrides the auto-zoom switch only; a disabled controller still refuses.
    if (!CanZoom() || !(force || UIWordsGridZoomController::EnableAutoZoom()))
        return false;
    _zoomController->ZoomToPoint(_zoomController->Owner()->Position(), false, true, std::move(callback));
    TurnOffAutoZoomAfterFirstUse();
    return true;
}

void WordsCrossUIManager::OnZooming(bool zooming)
{
    SelectorLettersController::Instance()->SetIsPaused(zooming);
    // Set even when `zooming` is false, and kept until the words are solved or a new field is
    // generated.
    _zoomUsing = true;
}

void WordsCrossUIManager::OnWordsSolved()
{
    // Has to come before the controller is disabled, because CanZoom reads that state; crosswords
    // too small to zoom are thus left out of the statistics.
    if (CanZoom())
        Services::AnalyticsController::TrackUsedZoomingForLevel(_zoomUsing);
    if (_zoomController)
        _zoomController->SetEnabled(false);
    _zoomUsing = false;
}
} // namespace VELKO::Board
