#pragma once

#include "board/grid/UIBaseWordsGrid.h"

namespace VELKO::Board
{
class UIWordsGridZoomController;

/// The crossword. Further fields: cellsRootRectTransform, the square of the cells; maxCellSize; zoomController.
class WordsCrossUIManager : public UIBaseWordsGrid
{
public:
    Levels::ELevelType GetTableStyle() const override { return Levels::ELevelType::Cross; }
    Words::EWordDirection GetWordDirection(const std::u16string& word) const override;

    // The rules follow the play with these. They do nothing on a small crossword, or with auto-zoom off.
    /// Calls back at once when it does not zoom.
    void ZoomToWord(const std::u16string& word, bool animated, Action callback = {});
    void TranslateToLetter(const std::u16string& word, int charIndex, bool animated);
    void TranslateToCell(UILetterCell* cell, bool animated);
    /// False, and no callback, when it does not zoom.
    bool ZoomOut(bool force, Action callback = {});

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void Update() override { FitCellsRoot(); }

protected:
    bool GenerateField(Levels::LevelItem* level, const Words::WordList& words) override;

private:
    void CalculateCellsCount();
    /// Sizes the square so that the crossword in its middle just fits the grid's rectangle.
    void FitCellsRoot();
    void DrawCells();
    UILetterCell* GetCell(Words::GridPoint position, float side);
    void InitializeZooming();
    bool CanZoom() const;
    void OnZooming(bool zooming);
    void OnWordsSolved();

    Ref<GameObject> _cellsRootRectTransform;
    float _maxCellSize = 170;
    Ref<UIWordsGridZoomController> _zoomController;
    Words::CrossWordModel _crossWord;
    std::map<Words::GridPoint, Ref<UILetterCell>> _currentCells;
    bool _zoomUsing = false;
};
} // namespace VELKO::Board
