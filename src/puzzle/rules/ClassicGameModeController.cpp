/*
 * Reacts to the level controller's events: it moves the crossword's view to opened letters and
 * solved words, blinks the last unsolved word once and ends the level when nothing is left to
 * solve. CheckEnableMode comes first, since it attaches the handlers and resets _blinked. The
 * handlers ask the controller for the current grid and progress each time.
 */
#include "puzzle/rules/ClassicGameModeController.h"

#include "board/grid/WordsCrossUIManager.h"
#include "puzzle/controller/SelectorLettersController.h"

namespace VELKO::Words
{
REGISTER_COMPONENT(ClassicGameModeController);
REGISTER_COMPONENT(ClassicGameMode);

namespace
{
constexpr float LastWordBlinkTime = 1;
constexpr float LastWordBlinkScale = 1.25f;
} // namespace

bool ClassicGameModeController::CheckEnableMode(Levels::LevelItem*, Levels::ELevelType)
{
    const auto controller = SelectorLettersController::Instance();
    controller->onWordLetterOpen.Add(this, &ClassicGameModeController::OnLetterOpen);
    controller->onWordSolved.Add(this, &ClassicGameModeController::OnWordSolved);
    controller->onWordsSolved.Add(this, &ClassicGameModeController::OnWordsSolved);
    controller->onCheckToCompleteLevel.Add(this, &ClassicGameModeController::OnCheckToCompleteLevel);
    _blinked = false;
    return true;
}

// dynamic_cast also yields null when there is no current grid, so the callers need just one check.
Board::WordsCrossUIManager* ClassicGameModeController::CrosswordGrid()
{
    return dynamic_cast<Board::WordsCrossUIManager*>(SelectorLettersController::Instance()->CurrentWordsGrid());
}

void ClassicGameModeController::OnLetterOpen(Board::UILetterCell*, const std::u16string& word, int charIndex)
{
    auto* crossword = CrosswordGrid();
    // Once all words are solved, OnWordSolved zooms out, and a move to one letter would work
    // against that.
    if (crossword && !SelectorLettersController::Instance()->IsAllCompleted())
        crossword->TranslateToLetter(word, charIndex, true);
}

void ClassicGameModeController::OnWordSolved(const std::u16string& word, EInventoryItem)
{
    auto* crossword = CrosswordGrid();
    if (!crossword)
        return;
    if (SelectorLettersController::Instance()->IsAllCompleted())
        crossword->ZoomOut(true);
    else
        crossword->ZoomToWord(word, true);
}

void ClassicGameModeController::OnWordsSolved()
{
    const auto controller = SelectorLettersController::Instance();
    if (controller->IsAllCompleted())
        controller->LevelEnd(true);
}

// _blinked is set only when exactly one word is left, so checks made with two or more unsolved
// words do not use up the single blink.
void ClassicGameModeController::OnCheckToCompleteLevel()
{
    if (_blinked)
        return;
    const auto controller = SelectorLettersController::Instance();
    const WordsStatus unsolved = controller->GetNonCompletedWordsStatus();
    if (unsolved.size() != 1)
        return;
    _blinked = true;
    controller->CurrentWordsGrid()->BlinkWord(unsolved.begin()->first, LastWordBlinkTime, LastWordBlinkScale);
}
} // namespace VELKO::Words
