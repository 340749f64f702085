#pragma once

#include "foundation/singletons/AutoSingleton.h"
#include "foundation/vocabulary/EInventoryItem.h"
#include "puzzle/rules/IGameModeController.h"

namespace VELKO::Board
{
class UILetterCell;
class WordsCrossUIManager;
} // namespace VELKO::Board

namespace VELKO::Words
{
/// The ordinary rule: the level is won when every main word is solved. It also guides the crossword's view.
class ClassicGameModeController : public AutoSingleton<ClassicGameModeController>, public IGameModeController
{
public:
    bool CheckEnableMode(Levels::LevelItem* levelItem, Levels::ELevelType levelType) override;
    bool CanUseHint(const std::u16string&) override { return true; }
    bool CanUseHint(const std::u16string&, int) override { return true; }
    bool CanUseHint(char16_t) { return true; }

private:
    /// Null on any other kind of grid.
    static Board::WordsCrossUIManager* CrosswordGrid();

    void OnLetterOpen(Board::UILetterCell* cell, const std::u16string& word, int charIndex);
    void OnWordSolved(const std::u16string& word, EInventoryItem hintInventoryItem);
    void OnWordsSolved();
    void OnCheckToCompleteLevel();

    bool _blinked = false;
};

/// Marks an object as belonging to the classic rule.
class ClassicGameMode : public Component
{
};
} // namespace VELKO::Words
