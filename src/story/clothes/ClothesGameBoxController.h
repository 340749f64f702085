#pragma once

#include "engine/Engine.h"
#include "foundation/singletons/AutoSingleton.h"
#include "puzzle/state/WordMaps.h"
#include "story/clothes/ClothesModels.h"

namespace VELKO::Board
{
class UILetterCell;
}

namespace VELKO::Story
{
/// Puts the clothes present on a letter cell, and remembers which, so that a resumed level finds it there again.
class ClothesGameBoxController : public AutoSingleton<ClothesGameBoxController>
{
public:
    /// Chooses a closed cell for this level, or keeps the one it has. False when the level gets none.
    bool CheckCurrentLetterCell(const Levels::LevelItem* level, ELanguage language, const Words::WordList& words,
                                const Words::WordsStatus& wordsStatus);
    /// Places the box on the chosen cell if the present is due.
    bool CheckActivateLetterCell(const Levels::LevelItem* level);
    void OnOpenLetterCell(Board::UILetterCell* cell, Action callback);
    /// Shows the cards again for a box that was opened and never picked from. True when they show.
    bool OfferOwedPick();
    /// A garment was picked: the opened box is done with.
    void OnPick();

    const std::optional<ClothesLetterCellModel>& LetterCell();
    void SetWeeklyPhraseLetterCell(ClothesLetterCellModel record);
    void SaveWeeklyPhraseLetterCell() const;
    void ClearWeeklyPhraseLetterCell();

    void OnCreate() override;

private:
    void OnCheckToCompleteLevel();
    bool IsPickOwed();

    std::optional<ClothesLetterCellModel> _letterCell;
    /// The store is read once: a damaged record is reported once and then counts as none.
    bool _isLetterCellRead = false;
};
} // namespace VELKO::Story
