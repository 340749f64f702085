#pragma once

#include "engine/Engine.h"
#include "foundation/vocabulary/EInventoryItem.h"
#include "levels/model/LevelItem.h"

namespace VELKO
{
class UITutorialFingerController;
}

namespace VELKO::Board
{
class BaseLetterCellItem;
class UILetterCell;

using CellList = std::vector<Ref<UILetterCell>>;
using CellCallback = std::function<void(UILetterCell*)>;

/// One square of a word grid: a closed tile or an open letter, and whatever else a square can carry.
/// Its fields are those of content/templates/Board/LetterCell.xml.
class UILetterCell : public Component
{
public:
    using SelectCallback = std::function<void(UILetterCell*, EInventoryItem)>;
    using FingerCallback = std::function<void(UITutorialFingerController*, bool clicked)>;

    /// Closed and out of play.
    void Initialize();
    /// Closed and in play; `sweetLetter` marks it as the weekly phrase's cell.
    void Initialize(const Levels::LevelItem* level, bool sweetLetter);

    bool IsOpened() const { return _isOpened; }
    /// An item waits on it for the letter to open.
    bool IsSpecial() const { return _openCellCallback != nullptr; }
    bool IsSweet() const { return _isSweet; }
    GameObject* RectTransform() const { return Owner(); }
    /// Its position in the local space of `target`.
    Vec2 GetLocalPosition(const GameObject* target) const;

    /// The words that pass through it.
    const std::vector<std::u16string>& UsedWords() const { return _usedWords; }
    void ClearWord() { _usedWords.clear(); }
    void AddWord(std::u16string word) { _usedWords.push_back(std::move(word)); }

    /// Without `appear` nothing moves; without `openEffect` the letter only pulses. Calls back in the next frame.
    void OpenLetterCell(char16_t letter, bool appear, bool openEffect, CellCallback callback = {});
    void SetLetterCell(char16_t letter, float opacity);

    /// Fades a ghost of the letter in, holds it for `time` seconds and fades it out.
    void HintLetterCell(char16_t letter, float opacity, float time, Action callback = {});
    void StopHintLetterCell();
    /// Adds this cell's part to the blink of a word.
    void BlinkLetterCell(Sequence sequence, float delay, float time);

    /// The callback runs when the letter opens.
    void SetSpecialItem(BaseLetterCellItem* item, CellCallback callback);
    void DisableSpecialItem() { _openCellCallback = nullptr; }

    /// The pick button of the select hints; only a closed cell shows it.
    void ActivateBoosterSelector(EInventoryItem item, SelectCallback callback);
    void DeactivateBoosterSelector();

    void SetTutorFinger(UITutorialFingerController* finger, FingerCallback callback);
    void HideTutorFinger(bool animated);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void ResetEffects();
    void BeginAnimation();
    void PlayOpenStateAnimation();
    void PlayOpenAnimation();
    void PlayAlreadyExistAnimation();
    void PlayOpenExtraAnimation();
    void ShowOpenTile(bool animated);

    /// Marked, and neither skipped nor collected.
    bool HasSweetLetterToCollect() const;
    void CheckSweetLetterOpen();
    void OnSweetLetterButtonClick();
    void FlyLetterToExtra(Action flyCallback, Action finishCallback);
    void OnSelectLetterCellButtonClick();

    Ref<Image> _backgroundImage;
    Ref<Image> _openTileImage;
    Ref<Image> _letterImage;
    Ref<Button> _cellButton;
    Ref<GameObject> _selectCellEffect;
    Ref<GameObject> _selectLetterCellEffect;
    Ref<CanvasGroup> _selectCellCanvasGroup;
    Ref<Image> _lightImage;
    Ref<GameObject> _bufParticles;
    Ref<GameObject> _starsParticles;
    Ref<Button> _sweetLetterButton;
    Ref<CanvasGroup> _blinkCanvasGroup;
    Ref<GameObject> _specialItemsPanel;

    bool _isOpened = false;
    bool _isSweet = false;
    /// From the tap on the weekly letter on; the phrase only hears of it when the letter lands.
    bool _isSweetLetterTaken = false;
    bool _hintActive = false;
    std::optional<char16_t> _currentLetter;
    std::vector<std::u16string> _usedWords;
    CellCallback _openCellCallback;
    SelectCallback _clickCallback;
    EInventoryItem _clickInventoryItem = EInventoryItem::NONE;
    Action _finishHintCallback;
    FingerCallback _clickSweetCallback;
    Ref<UITutorialFingerController> _tutorialFingerController;
    Sequence _letterSequence;
    Sequence _hintSequence;
};
} // namespace VELKO::Board
