/*
 * Checks the crossword generators against fixed word lists and seeds, so each expected grid is one
 * exact, repeatable result. A generator turns words, a board size and a seed into a
 * CrossWordModel, and ReadRuns turns that model back into words, so comparing it with the sorted
 * input shows that nothing was lost and no stray run appeared. Generate and TryGenerate work over
 * several attempts, while GenerateCrossWord makes one. The last tests pin down the step functions
 * and the older Crossword class by coordinates.
 */
#include "puzzle/crossword/Crossword.h"
#include "puzzle/crossword/CrosswordGenerator.h"
#include "puzzle/crossword/CrosswordsAlgorithm.h"
#include "puzzle/crossword/CrosswordsAlgorithm2.h"
#include "support/CrosswordChecks.h"

namespace VELKO::Words
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;
using WordList = ICrosswordGenerator::WordList;
using CrossedWord = CrossWordModel::CrossedWord;
using enum EWordDirection;

constexpr int Board = CrosswordsAlgorithm2::GameBoardSize;
// Kept in SortedWords order because the tests compare it directly with what ReadRuns gives back.
const WordList Garden = SortedWords({u"GARDEN", u"RANGE", u"DARE", u"GEAR", u"READ", u"AGE", u"END"});

TEST(WordOrder, SortsByLengthThenByEachLanguagesAlphabet)
{
    // Plain code point order would fail here: Ñ comes after Z in Unicode, which would put AÑO
    // behind AOZ.
    EXPECT_EQ(SortedWords({u"AÑOS", u"AOZ", u"AÑO", u"ANZ"}), (WordList{u"ANZ", u"AÑO", u"AOZ", u"AÑOS"}));
    // Ё has a lower code point than А, so a plain comparison would put ЁРШ first instead of
    // between ЕЛЬ and ЖУК.
    EXPECT_EQ(SortedWords({u"ЖУК", u"ЁРШ", u"ЕЛЬ", u"АКТ"}), (WordList{u"АКТ", u"ЕЛЬ", u"ЁРШ", u"ЖУК"}));
}

TEST(CrosswordsAlgorithm2, StartsWithTheLeastConnectedWordAndGoesOnWithTheLastThatFits)
{
    // The bank is reversed: TOES, TEA, CAT. CAT shares three pairs, as TOES does, which comes first in the bank.
    const CrossWordModel model = CrosswordsAlgorithm2().GenerateCrossWord({u"CAT", u"TEA", u"TOES"}, Board, 1);

    // Stops the test here if words are missing, since the next checks index into the list.
    ASSERT_EQ(model.CrossedWords.size(), 3u);
    EXPECT_EQ(model.CrossedWords[0], (CrossedWord{u"TOES", u"TOES", {12, 12}, Horizontal}));
    // CAT runs down from row 10, so its T lands on row 12, the cell where TOES starts with its own
    // T.
    EXPECT_EQ(model.CrossedWords[1], (CrossedWord{u"CAT", u"CAT", {12, 10}, Vertical}));
}

TEST(CrosswordsAlgorithm2, ASeedAlwaysGivesTheSameLayoutAndSeedsDiffer)
{
    CrosswordsAlgorithm2 generator;
    int seed = 0;
    ASSERT_TRUE(generator.TryGenerate(Garden, Board, 50, 7, seed));
    const CrossWordModel first = generator.GenerateCrossWord(Garden, Board, seed);

    EXPECT_NE(generator.GenerateCrossWord(Garden, Board, seed + 1).CrossedWords, first.CrossedWords);
    // Asking for the first seed again after another one shows that a run leaves no state in the
    // generator that changes the next.
    EXPECT_EQ(generator.GenerateCrossWord(Garden, Board, seed).CrossedWords, first.CrossedWords);
    EXPECT_EQ(ReadRuns(first), Garden);
}

TEST(CrosswordsAlgorithm2, TheBestOfFiftyIsWholeAndSmallerThanMost)
{
    CrosswordsAlgorithm2 generator;
    const auto best = generator.Generate(Garden, Board, 50, 50);
    ASSERT_TRUE(best);
    EXPECT_EQ(ReadRuns(*best), Garden);

    int smaller = 0;
    // Samples 50 single layouts, seeds 0 to 2450. The best may be beaten on its longer side by at
    // most 14 of them, and empty layouts don't count as smaller.
    for (int seed = 0; seed < 2500; seed += 50)
    {
        const CrossWordModel other = generator.GenerateCrossWord(Garden, Board, seed);
        smaller += !other.CrossedWords.empty() && LongerSide(other) < LongerSide(*best);
    }
    EXPECT_LT(smaller, 15);
}

TEST(CrosswordsAlgorithm2, TheBestOfFiftyHoldsTheMostWordsBeforeItIsSquare)
{
    // Most seeds lay out only some of these words, and some of those layouts are squarer than any whole one.
    const WordList words = SortedWords({u"FUR", u"RUM", u"FORM", u"FOUR", u"FROM", u"FORUM"});
    CrosswordsAlgorithm2 generator;
    int seed = 0;
    // Proves first that a whole layout can be reached within these attempts; otherwise the check
    // on the best one would mean nothing.
    ASSERT_TRUE(generator.TryGenerate(words, Board, 50, 50, seed));

    const auto best = generator.Generate(words, Board, 50, 50);
    ASSERT_TRUE(best);
    EXPECT_EQ(ReadRuns(*best), words);
}

TEST(CrosswordsAlgorithm2, AnAttemptThatCannotFinishGivesNothing)
{
    // The first word starts at cell 12 whatever the board size. On a board of 15, GARDEN would
    // need cells 12 to 17, while TOO just fits in 12 to 14 and fails only when CAT is tried. On a
    // board of 5 the start itself is outside.
    const struct
    {
        const char* why;
        WordList words;
        int board;
    } cases[] = {
        {"no words", {}, Board},
        {"no shared letter", {u"CAT", u"DOG"}, Board},
        {"the first word leaves the board", {u"GARDEN"}, 15},
        {"the start is off the board", {u"CAT"}, 5},
        {"a crossing looks past the edge", {u"TOO", u"CAT"}, 15},
    };
    for (const auto& [why, words, board] : cases)
    {
        CrosswordsAlgorithm2 generator;
        EXPECT_THAT(generator.GenerateCrossWord(words, board, 0).CrossedWords, IsEmpty()) << why;
        EXPECT_FALSE(generator.Generate(words, board, 5, 1)) << why;
    }

    int seed = 0;
    EXPECT_FALSE(CrosswordsAlgorithm2().TryGenerate({u"CAT", u"DOG"}, Board, 3, 1, seed));
    // The seed went in as 0, so -1 shows that a failed search overwrites it.
    EXPECT_EQ(seed, -1);
}

TEST(CrosswordsAlgorithm2, DropsAWordThatALongerOneWasLaidOver)
{
    // CAR lies inside SCARF, so SCARF can be laid along the same cells and extend it at both ends.
    // The grid then reads only ARM and SCARF, and the model must not go on listing CAR.
    const WordList words = SortedWords({u"ARM", u"CAR", u"SCARF"});
    int withoutCar = 0;
    for (int seed = 0; seed < 100; ++seed)
    {
        const CrossWordModel model = CrosswordsAlgorithm2().GenerateCrossWord(words, Board, seed);
        if (model.CrossedWords.size() == words.size())
            EXPECT_EQ(ReadRuns(model), words) << seed;
        else
            withoutCar += ReadRuns(model) == WordList{u"ARM", u"SCARF"};
    }
    // Without at least one such seed the loop could pass and never meet the overlap.
    EXPECT_GT(withoutCar, 0);
}

TEST(AlternativeGenerators, LayOutWordsCleanlyAndAcceptAnEmptyList)
{
    const WordList words = SortedWords({u"GARDEN", u"GATE", u"ROSE", u"NEST"});
    CrosswordsAlgorithm scored;
    CrosswordGenerator growing;
    for (ICrosswordGenerator* generator : std::initializer_list<ICrosswordGenerator*>{&scored, &growing})
    {
        const auto model = generator->Generate(words, 15, 50, 1);
        ASSERT_TRUE(model);
        EXPECT_EQ(ReadRuns(*model), words);

        EXPECT_THAT(generator->GenerateCrossWord({}, 15, 0).CrossedWords, IsEmpty());
        EXPECT_FALSE(generator->Generate({}, 15, 3, 1));
        // These two keep the one word they could place, where CrosswordsAlgorithm2 gives an empty
        // model for the same pair.
        EXPECT_EQ(generator->GenerateCrossWord({u"CAT", u"DOG"}, 15, 0).CrossedWords.size(), 1u);
    }
}

TEST(CrosswordsAlgorithm, ReadsCluesAndMovesTheLayoutToTheOrigin)
{
    // Text after the slash becomes the clue and the spaces around the word go; without a slash the
    // word is its own clue. CAT's T, two cells below the origin, is the T that starts TOES.
    const CrossWordModel model = CrosswordsAlgorithm().GenerateCrossWord({u" CAT /a pet", u"TOES"}, 0, 1);

    EXPECT_THAT(model.CrossedWords, testing::UnorderedElementsAre(CrossedWord{u"CAT", u"a pet", {0, 0}, Vertical},
                                                                  CrossedWord{u"TOES", u"TOES", {0, 2}, Horizontal}));
}

TEST(CrosswordGenerator, ARefusedRowLeavesNoLettersBehind)
{
    CrosswordGenerator::Matrix matrix(4, std::vector<CrosswordGenerator::Cell>(4));
    // Puts OX down the last column, so that row 0 ends in O.
    matrix = *CrosswordGenerator::FillMatrix(matrix, {{3, 0}, false, true}, u"OX");

    // Both directions are allowed here. Along row 0, CAT would run straight into the O, so it goes
    // down column 0 instead, and the A and T tried in the row must not remain.
    const auto filled = CrosswordGenerator::FillMatrix(matrix, {{0, 0}, true, true}, u"CAT");

    ASSERT_TRUE(filled);
    EXPECT_EQ(CrosswordGenerator::FormatMatrixIntoUI(*filled), u"C--O\nA--X\nT---\n----\n");
}

TEST(Crossword, GivesUnmatchedWordsASecondChanceAndKeepsTheRestApart)
{
    Crossword crossword({u"DOG", u"GARDEN", u"MILK", u"ZZ", u"OIL"});
    crossword.Generate();

    // MILK crosses only OIL, which is placed after it.
    EXPECT_THAT(crossword.UsedWords(), ElementsAre(u"GARDEN", u"DOG", u"OIL", u"MILK"));
    EXPECT_THAT(crossword.NomatchWords(), ElementsAre(u"ZZ"));
    using At = Crossword::Placement;
    // Coordinates are relative to GARDEN's first letter and may be negative: DOG meets that G with
    // its third letter, so it starts at -2.
    EXPECT_THAT(crossword.Grid(), ElementsAre(At{Vertical, {0, 0}}, At{Horizontal, {-2, 0}}, At{Vertical, {-1, 0}},
                                              At{Horizontal, {-2, 1}}));

    Crossword empty({});
    empty.Generate();
    EXPECT_THAT(empty.Grid(), IsEmpty());
}
} // namespace
} // namespace VELKO::Words
