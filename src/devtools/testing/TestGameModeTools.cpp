/*
 * Sets off parts of the running level by hand: its end, the flights of words and the counting of
 * an extra word. Every action goes through the current SelectorLettersController, fetched anew for
 * each call, so they need a level in which that instance exists.
 */
#include "devtools/testing/TestGameModeTools.h"

#include "app/player/PlayerDataManager.h"
#include "app/root/ApplicationController.h"
#include "foundation/events/GameEventsManager.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "puzzle/wheel/SelectableLettersUIContainer.h"

namespace VELKO::DevTools
{
using namespace Words;

namespace
{
Ref<SelectorLettersController> Controller()
{
    return SelectorLettersController::Instance();
}

LetterObjects AnimateLetters(const std::u16string& word)
{
    return Controller()->SelectableLettersContainer()->SetAnimForCurrentLetters(word, true);
}

LetterObjects AnimateRandomWord()
{
    const auto& words = Controller()->GetSortedWords();
    // A level without words gives an empty set of letters, which the callers hand to the flight as
    // it is.
    return words.empty() ? LetterObjects() : AnimateLetters(words[Random::Range(0, static_cast<int>(words.size()))]);
}
} // namespace

void TestGameModeTools::TestCompleteLevel()
{
    Controller()->LevelEnd(true);
}

void TestGameModeTools::TestAnimExtraWord()
{
    Controller()->FlyExtraWord(AnimateRandomWord());
}

void TestGameModeTools::TestAnimSplashWord()
{
    // The last argument is all that separates this flight from the one in TestAnimTrashWord.
    Controller()->FlySplashWord(AnimateRandomWord(), false);
}

void TestGameModeTools::TestAnimTrashWord()
{
    Controller()->FlySplashWord(AnimateRandomWord(), true);
}

void TestGameModeTools::TestSolveExtraWord()
{
    constexpr float HighlightTime = 0.2f;
    const std::u16string word = Controller()->GetRandomWord();
    App::ApplicationController::PlayerDataManager()->TEST_IncreaseExtraWordsProgress(word);
    Controller()->SaveProgress();
    Controller()->HighlightWords(EWordSelectState::EXTRA, HighlightTime);
    Controller()->ResetCurrentWordState();
    // The word picked at the start is used again here, so the letters that fly belong to the word
    // that was counted and saved.
    Controller()->FlyExtraWord(AnimateLetters(word));
    GameEventsManager::LogActionHandler(EGameAction::Word_Extra);
}
} // namespace VELKO::DevTools
