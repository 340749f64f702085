/*
 * Exercises WordsSessionStateController, which tracks the open letters of a level's grid words and
 * the other words the player has found. The tests follow one path: letters open, a word completes
 * and is announced, the state is saved as JSON and a second controller restores it. The last test
 * covers how hard mode decides where a hard word belongs.
 */
#include "puzzle/rules/HardGameModeController.h"
#include "puzzle/state/WordsSessionStateController.h"
#include "support/PlatformTest.h"

namespace VELKO::Words
{
class WordStatesTest : public PlatformTest
{
protected:
    WordStatesTest()
    {
        level.Words = {u"CAT", u"ACT", u"TACT"};
        level.ExtraWords = {u"TA"};
        level.SplashWords = {u"AT"};
        level.TrashWords = {u"TAC"};
        level.HardWords = {u"TAT"};
    }

    static WordList Found(const WordsSessionStateController& states)
    {
        WordList words;
        states.GetCompletedWords(words, true, true, true);
        return words;
    }

    Levels::LevelItem level;
};

TEST_F(WordStatesTest, ASavedStateRestoresEveryKindOfWordOnceAndSilently)
{
    WordsSessionStateController played(&level);
    // Index 7 lies outside CAT and is ignored, so the saved state is C*T.
    played.OpenClosedLetters(u"CAT", {0, 2, 7});
    played.CompleteWord(u"ACT");
    played.CompleteSplashWord(u"TAC");
    played.CompleteExtraWord(u"TA");
    const std::string saved = played.SerializeState();
    // Grid words are saved even while closed, but AT is absent because words off the grid appear
    // only once found.
    EXPECT_EQ(saved, R"([{"Word":"CAT","CurrentState":"C*T"},{"Word":"ACT","CurrentState":"ACT"},)"
                     R"({"Word":"TACT","CurrentState":"****"},{"Word":"TA","CurrentState":"TA"},)"
                     R"({"Word":"TAC","CurrentState":"TAC"}])");

    WordsSessionStateController resumed(&level);
    // Restoring must not announce words again, so a single call here fails the test.
    resumed.onWordComplete.Add(nullptr, [](const std::u16string&) { ADD_FAILURE(); });
    resumed.DeserializeState(saved);
    // Swaps the closing bracket for a second TA entry; the state must still hold TA once.
    resumed.DeserializeState(saved.substr(0, saved.size() - 1) + R"(,{"Word":"TA","CurrentState":"TA"}])");
    EXPECT_EQ(resumed.SerializeState(), saved);
    EXPECT_EQ(Found(resumed), (WordList{u"ACT", u"TA", u"TAC"}));
}

TEST_F(WordStatesTest, AFaultySavedStateLeavesEveryWordClosed)
{
    const WordsStatus closed = WordsSessionStateController(&level).CurrentWordsStates();
    for (const char* text : {"", "null", "{}", R"([{"Word":"CAT","CurrentState":"CAT"},{"Wo)", R"([{"Word":"CAT"},{}])",
                             R"([{"Word":"CAT","CurrentState":"CATS"}])"})
    {
        WordsSessionStateController states(&level);
        // Completes a word first, so the check shows that a faulty text also clears earlier
        // progress and that the intact CAT entry before a cut-off one isn't applied.
        states.CompleteWord(u"ACT");
        states.DeserializeState(text);
        EXPECT_EQ(states.CurrentWordsStates(), closed) << text;
    }
    EXPECT_TRUE(Logged("state not match to the word: CAT CATS"));
    errors.clear();
}

TEST_F(WordStatesTest, AWordIsAnnouncedOnceWhenItsLastLetterOpens)
{
    WordsSessionStateController states(&level);
    WordList announced;
    states.onWordComplete.Add(nullptr, [&announced](const std::u16string& word) { announced.push_back(word); });

    WordsIndexes opened;
    EXPECT_TRUE(states.OpenClosedLetterByLetter(u'T', opened));
    EXPECT_EQ(opened, (WordsIndexes{{u"CAT", {2}}, {u"ACT", {2}}, {u"TACT", {0, 3}}}));
    // This opens the C of CAT and leaves only its A closed, so the next closed C is the one in
    // ACT.
    EXPECT_EQ(states.OpenFirstClosedLetter(std::nullopt, false), (WordLetter{u"CAT", 0}));
    EXPECT_EQ(states.GetNextClosedLetter(u'C', false), (WordLetter{u"ACT", 1}));
    EXPECT_FALSE(states.OpenClosedLetter(u"CAT", 3));
    EXPECT_TRUE(announced.empty());

    EXPECT_TRUE(states.OpenClosedLetter(u"CAT", 1));
    // CAT is already complete by its last letter, so this call must not announce it a second time.
    states.CompleteWord(u"CAT");
    EXPECT_EQ(announced, WordList{u"CAT"});
}

TEST_F(WordStatesTest, AHardWordIsASplashWordExactlyWhenItIsNotOnTheGrid)
{
    for (const bool wasHard : {false, true})
    {
        Levels::LevelItem copy = level;
        HardGameModeController::SetIsEnable(wasHard);
        const WordsSessionStateController states(&copy);
        // Switching the mode after construction shows that the word keeps the role it was given
        // when the controller was built.
        HardGameModeController::SetIsEnable(!wasHard);
        EXPECT_EQ(states.IsWordExistsAndNotCompleted(u"TAT"), wasHard);
        EXPECT_EQ(states.IsSplashWord(u"TAT"), !wasHard);
    }
}
} // namespace VELKO::Words
