#pragma once

#include "board/grid/UILetterCell.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/tasks/PoolManager.h"
#include "foundation/vocabulary/ECellItemId.h"
#include "puzzle/crossword/CrossWordModel.h"
#include "puzzle/state/WordMaps.h"

namespace VELKO::Board
{
class HintCellEffectController;
class HintWordEffectController;

/// The board: knows the cells of each word and does all that is done to them. A subclass lays the words out.
///
/// Fields: baseLetterCell, hintWordEffectController, hintCellEffectController, specialItemsRectTransform,
/// baseTutorFingerController; a record <SpecialItem id template/> per kind of item.
class UIBaseWordsGrid : public Component
{
public:
    using WordCells = OrderedMap<std::u16string, CellList>;
    using CellsCallback = std::function<void(const CellList&)>;
    using SelectCallback = std::function<void(const Words::WordsAtCell&, EInventoryItem)>;
    using ItemCallback = std::function<void(BaseLetterCellItem*)>;
    /// Runs when the letter under an item opens; `done` fades the item out and takes it off the board.
    using SpecialCellCallback = std::function<void(UILetterCell* cell, Action done)>;

    /// False when the level has no words or they could not be laid out.
    virtual bool Initialize(Levels::LevelItem* level);
    virtual Levels::ELevelType GetTableStyle() const = 0;
    /// Lays the board out again after its space has changed.
    virtual void UpdateView() {}

    int Cols() const { return _cols; }
    int Rows() const { return _rows; }
    /// A crossing cell stands in the lists of both its words.
    const WordCells& CurrentWords() const { return _currentWords; }
    virtual int CompletedWords() const;
    virtual bool IsAllCellsFilled() const;
    virtual bool IsCompletedWord(const std::u16string& word) const;
    virtual int GetCountUnopenedLetterOfWord(const std::u16string& word) const;
    virtual Words::EWordDirection GetWordDirection(const std::u16string& word) const;
    /// Empty, and null, for a word that is not on the grid.
    virtual const CellList& GetLetterCells(const std::u16string& word) const;
    virtual UILetterCell* GetLetterCell(const std::u16string& word, int charIndex) const;

    /// Closes every cell and then opens those that the states show.
    virtual void SetCellsWithState(Levels::LevelItem* level, const Words::WordsStatus& wordStates);
    /// False, and no callback, for a cell that is open already.
    bool OpenLetterCell(const std::u16string& word, int charIndex, EInventoryItem hintInventoryItem, bool appear,
                        bool openEffect, CellCallback callback = {});
    virtual bool OpenLetterCell(UILetterCell* cell, char16_t letter, EInventoryItem hintInventoryItem, bool appear,
                                bool openEffect, CellCallback callback = {});
    /// Calls back once, when all the cells that it opens have opened.
    virtual bool SetWordInCells(const std::u16string& word, const std::u16string& state,
                                EInventoryItem hintInventoryItem, CellsCallback callback = {});
    virtual void ShowWordAlreadyExist(const std::u16string& word);
    virtual void BlinkWord(const std::u16string& word, float time, float scale);

    /// Both are false when the item has no such effect.
    bool HintWordEffect(EInventoryItem item, const CellList& cells, const std::u16string& word, Action callback);
    bool HintCellEffect(UILetterCell* cell, EInventoryItem item, Action callback, Action finishCallback);
    /// Shows a ghost letter on a closed cell.
    bool HintLetterCell(const std::u16string& word, int charIndex, CellCallback hintCallback, Action finishCallback);
    bool HintLetterCell(UILetterCell* cell, char16_t letter, CellCallback hintCallback, Action finishCallback);

    virtual void ActivateLetterSelect(EInventoryItem item, SelectCallback callback);
    virtual void DeactivateLetterSelect();

    /// False when nothing was placed: no such cell, an item on it already, or no template for the kind.
    bool ActivateSpecialCell(ECellItemId kind, const std::u16string& word, int letterId,
                             SpecialCellCallback callback = {});
    bool ActivateSpecialCell(ECellItemId kind, UILetterCell* cell, SpecialCellCallback callback = {});
    void DeactivateSpecialCells();
    /// The item on a cell, or null.
    BaseLetterCellItem* GetSpecialItem(UILetterCell* cell) const;
    /// An inactive item from the pool of its kind, or null.
    BaseLetterCellItem* GetSpecialItem(ECellItemId kind, GameObject* parent);
    void ReturnSpecialItem(ECellItemId kind, BaseLetterCellItem* item);
    void HideSpecialItem(UILetterCell* cell, bool animated, ItemCallback callback = {});
    void HideSpecialItem(BaseLetterCellItem* item, bool animated, ItemCallback callback = {});

    void DisableTutorials();

    void Bind(Fields& fields) override;
    void OnCreate() override;

protected:
    struct CellFit
    {
        Vec2 size;
        Vec2 spacing;
    };
    /// Square cells for a table of `table` cells across and down in `area`, none larger than in a small table.
    static CellFit FitCells(Vec2 area, Vec2 table);

    /// Draws the words, which come sorted, and fills _currentWords, _cols and _rows.
    virtual bool GenerateField(Levels::LevelItem* level, const Words::WordList& words) = 0;
    virtual void OnGameEventHandler(EGameAction action, const ActionData& data);

    WordCells _currentWords;
    Words::WordList _sortedWords;
    PoolManager<UILetterCell> _cellsPoolManager;
    int _cols = 0;
    int _rows = 0;

private:
    void OpenCellNow(UILetterCell* cell, char16_t letter, bool appear, bool openEffect, CellCallback callback);
    void OnLetterCellSelected(UILetterCell* cell, EInventoryItem item);
    bool SetSpecialCell(ECellItemId kind, UILetterCell* cell, SpecialCellCallback callback);
    void RemoveSpecialItem(ECellItemId kind, UILetterCell* cell, BaseLetterCellItem* item);
    void CheckSweetLetterOpenTutor(UILetterCell* cell);

    Prefab<UILetterCell> _baseLetterCell;
    Ref<HintWordEffectController> _hintWordEffectController;
    Ref<HintCellEffectController> _hintCellEffectController;
    std::map<ECellItemId, Prefab<BaseLetterCellItem>> _baseSpecialItems;
    Ref<GameObject> _specialItemsRectTransform;
    Prefab<UITutorialFingerController> _baseTutorFingerController;

    std::map<UILetterCell*, Ref<BaseLetterCellItem>> _currentSpecialItems;
    PoolManager<UITutorialFingerController> _tutorFingerPoolManager;
    std::map<ECellItemId, PoolManager<BaseLetterCellItem>> _specialItemsPoolManagers;
    SelectCallback _onLetterCellSelectedCallback;
    Sequence _blinkSequence;
};
} // namespace VELKO::Board
